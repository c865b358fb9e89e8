// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: the window view on its own small module first, so that the first pick
// waits for nothing else; then the markings view with the core's larger module, once the
// window has been drawn.
import loadWindowModule from './window-module.js';
import { startWindowView } from './window.js';
import { windowStateOf } from './window-state.js';

startWindowView(windowStateOf(await loadWindowModule()));

requestAnimationFrame(() =>
    setTimeout(async () => {
        const [{ default: loadBindings }, { startMarkingsView }] = await Promise.all([
            import('./bindings.js'),
            import('./markings.js'),
        ]);
        startMarkingsView(await loadBindings());
    }),
);

// Kept for use without a network (sw.js), once the page has what it needs; a browser without
// service workers, or one that refuses this one, loads the page from the host each time.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
