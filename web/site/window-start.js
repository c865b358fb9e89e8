// SPDX-License-Identifier: GPL-3.0-or-later
// The window's clicks from its first paint (a classic script right after its markup, so that it
// runs before the first frame), while its module may still be on its way. An inactive cell beeps,
// always from here. A cell's pick shows at once what the core writes for it: the box and the text
// that make_page put in the cell's data-echo-box and data-echo. Picks, "OK" and "Kilépés" are
// kept, in order, until the module (window.js) takes them over with a "windowmodule" event whose
// detail is its handler; from then on the module answers them itself.
(() => {
    const form = /** @type {HTMLElement} */ (document.getElementById('Form1'));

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

    /** @type {HTMLElement[]} */
    const kept = [];
    /** @type {((control: HTMLElement, early: boolean) => void) | null} */
    let handler = null;

    form.addEventListener('click', (event) => {
        const control = /** @type {Element} */ (event.target).closest('#Form1 > button');
        if (!(control instanceof HTMLElement)) return;
        const { offered, echoBox, echo } = control.dataset;
        if (offered === 'false') {
            beep();
            return;
        }
        if (handler) {
            handler(control, false);
            return;
        }
        if (echoBox !== undefined) {
            const box = /** @type {HTMLInputElement} */ (document.getElementById(`Edit${echoBox}`));
            box.value = echo ?? '';
        }
        kept.push(control);
    });

    form.addEventListener(
        'windowmodule',
        (event) => {
            handler = /** @type {CustomEvent<(control: HTMLElement, early: boolean) => void>} */ (event).detail;
            for (const control of kept.splice(0)) handler(control, true);
        },
        { once: true },
    );

    form.dataset.picks = 'true';
})();
