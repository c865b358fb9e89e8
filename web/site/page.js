// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script. The window answers picks from its first paint (window-start.js); here its
// own small module takes over, so that "OK" waits for nothing else. The markings view is drawn
// once the window has been, and its larger module loaded after the window's.
import loadWindowModule from './window-module.js';
import { startWindowView } from './window.js';
import { windowStateOf } from './window-state.js';

/** @param {() => void} task */
const afterNextFrame = (task) => requestAnimationFrame(() => setTimeout(task));

// The markings view's stylesheets, which show it (window.css hides it until then): asked for
// only now, so that the window's first frame waits for none of their work, and not behind the
// window's module, so that the view takes typed text while that is on its way. The view starts
// once they are in (or failed), as it measures where its answer is.
/** @type {Promise<unknown>} */
const viewStyles = new Promise((resolve) =>
    afterNextFrame(() => {
        const loads = ['markings.css', 'schemes.css'].map((name) => {
            const link = document.createElement('link');
            link.rel = 'stylesheet';
            link.href = name;
            const loaded = new Promise((done) => {
                link.addEventListener('load', done);
                link.addEventListener('error', done);
            });
            document.head.append(link);
            return loaded;
        });
        resolve(Promise.all(loads));
    }),
);

startWindowView(windowStateOf(await loadWindowModule()));

afterNextFrame(async () => {
    const [{ default: loadBindings }, { startMarkingsView }] = await Promise.all([
        import('./bindings.js'),
        import('./markings.js'),
        viewStyles,
    ]);
    startMarkingsView(await loadBindings());
});

// Kept for use without a network (sw.js), once the page has what it needs; a browser without
// service workers, or one that refuses this one, loads the page from the host each time.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
