// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the page: its controls are in the first HTML, laid out from the form table at
// build time (make_page); here its cells and "OK" are passed to the core's window state, and the
// boxes shown as the core gives them.

// An element the page always has.
/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** @param {import('./window-state.js').WindowState} state */
export function startWindowView(state) {
    const form = byId('Form1');
    const result = byId('windowResult');

    const boxElements = [...form.querySelectorAll('input')].sort(
        (a, b) => Number(a.id.slice(4)) - Number(b.id.slice(4)),
    );
    // The boxes the core wrote in its last pick or "OK"; the others keep what they show, typed
    // text too, as the window's do.
    function showWritten() {
        const texts = state.boxes();
        for (const number of state.written()) boxElements[number - 1].value = texts[number - 1];
    }

    /** @type {AudioContext | null} */
    let audio = null;
    function beep() {
        form.dataset.beeps = String(Number(form.dataset.beeps) + 1);
        audio ??= new AudioContext();
        const tone = audio.createOscillator();
        const gain = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = 880;
        gain.gain.value = 0.1;
        tone.connect(gain).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.12);
    }

    for (const cell of form.querySelectorAll('button[data-band]')) {
        const { band, colour, offered } = /** @type {HTMLElement} */ (cell).dataset;
        cell.addEventListener('click', () => {
            if (offered !== 'true') {
                beep();
                return;
            }
            state.pick(Number(band), Number(colour));
            showWritten();
        });
    }

    byId(String(form.dataset.evaluate)).addEventListener('click', () => {
        state.evaluate();
        showWritten();
        result.textContent = state.result();
    });

    // An installed app's or a script-opened window closes; a tab the browser keeps open says so.
    const closeNote = byId('closeNote');
    byId(String(form.dataset.exit)).addEventListener('click', () => {
        window.close();
        if (!window.closed) closeNote.hidden = false;
    });

    form.dataset.ready = 'true';
}
