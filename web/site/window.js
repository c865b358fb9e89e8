// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the page: its controls are in the first HTML, laid out from the form table at
// build time (make_page), and window-start.js takes their clicks from the first paint; here the
// window's module takes them over, those kept from before it first: its cells and "OK" are passed
// to the core's window state, and the boxes shown as the core gives them.

// An element the page always has.
/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** @param {import('./window-state.js').WindowState} state */
export function startWindowView(state) {
    const form = byId('Form1');
    const result = byId('windowResult');
    const evaluate = byId(String(form.dataset.evaluate));
    const exit = byId(String(form.dataset.exit));
    const closeNote = byId('closeNote');

    const boxElements = [...form.querySelectorAll('input')].sort(
        (a, b) => Number(a.id.slice(4)) - Number(b.id.slice(4)),
    );
    // The boxes the core wrote in its last pick or "OK"; the others keep what they show, typed
    // text too, as the window's do.
    function showWritten() {
        const texts = state.boxes();
        for (const number of state.written()) boxElements[number - 1].value = texts[number - 1];
    }

    /**
     * A click on one of the window's buttons but an inactive cell (window-start.js beeps those).
     * A pick kept from before the module has shown its cell's echo already, so the core only takes
     * it: text typed into the box since then stays, as it would have.
     * @param {HTMLElement} control
     * @param {boolean} early
     */
    function clicked(control, early) {
        if (control === evaluate) {
            state.evaluate();
            showWritten();
            result.textContent = state.result();
        } else if (control === exit) {
            // An installed app's or a script-opened window closes; a tab the browser keeps open
            // says so.
            window.close();
            if (!window.closed) closeNote.hidden = false;
        } else if (control.dataset.band !== undefined) {
            state.pick(Number(control.dataset.band), Number(control.dataset.colour));
            if (!early) showWritten();
        }
    }
    form.dispatchEvent(new CustomEvent('windowmodule', { detail: clicked }));

    form.dataset.ready = 'true';
}
