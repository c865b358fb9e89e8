// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: the core's module, loaded once, and the views on it.
import loadBindings from './bindings.js';
import { startMarkingsView } from './markings.js';
import { startWindowView } from './window.js';

const core = await loadBindings();
startWindowView(core);
// The window is drawn and answers first; the markings view, larger and mostly below it, is
// built just after that first frame.
requestAnimationFrame(() => setTimeout(() => startMarkingsView(core)));

// Kept for use without a network (sw.js), once the page has what it needs; a browser without
// service workers, or one that refuses this one, loads the page from the host each time.
if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => {});
