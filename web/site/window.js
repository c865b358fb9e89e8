// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the page: its controls laid out from the form table, its cells and "OK"
// passed to the core's window state, the boxes shown as the core gives them.
/** @typedef {import('./bindings.js').Control} Control */
/** @typedef {import('./bindings.js').Look} Look */

// An element the page always has.
/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** @param {import('./bindings.js').Core} core */
export function startWindowView(core) {
    const table = core.formTable();
    const state = new core.WindowState();
    const form = byId('Form1');

    document.title = table.title;
    form.setAttribute('aria-label', table.title);
    form.style.background = table.windowLook.background ?? '';

    // A control without a look of its own has the window's font; its background stays the page's
    // (a button's face, a box's field).
    /** @param {HTMLElement} element @param {Look | null} look */
    function applyLook(element, look) {
        const font = look ?? table.windowLook;
        element.style.fontSize = `${font.pixelSize}px`;
        element.style.fontWeight = font.bold ? 'bold' : 'normal';
        element.style.textDecoration = font.underline ? 'underline' : 'none';
        element.style.color = font.colour;
        if (look?.background)
            element.style.background = look.background;
    }

    const tagOf = { button: 'button', edit: 'input', label: 'span' };

    /** @param {Control} control */
    function elementOf(control) {
        const element = document.createElement(tagOf[control.kind]);
        element.id = control.name;
        if (element instanceof HTMLButtonElement) {
            element.type = 'button';
            element.textContent = control.caption;
        } else if (element instanceof HTMLInputElement) {
            element.type = 'text';
            element.autocomplete = 'off';
            element.spellcheck = false;
        } else {
            element.textContent = control.caption;
        }
        const narrow = narrowPlaces.get(control.name);
        element.style.setProperty('--left', String(control.left));
        element.style.setProperty('--top', String(control.top));
        element.style.setProperty('--width', String(control.width));
        element.style.setProperty('--height', String(control.height));
        element.style.setProperty('--narrow-left', String(narrow.left));
        element.style.setProperty('--narrow-top', String(narrow.top));
        element.style.setProperty('--narrow-width', String(narrow.width));
        applyLook(element, control.look);
        if (control.accessibleName)
            element.setAttribute('aria-label', control.accessibleName);
        if (control.accessibleDescription)
            element.setAttribute('aria-description', control.accessibleDescription);
        return element;
    }

    // Where the window does not fit across, the controls beside the grid (OK, Kilépés) go in a row
    // under the rest, and the rest is narrowed to the page's width, its heights kept: left and
    // width as percentages of the window's width, tops in pixels.
    function narrowLayout() {
        const cells = table.controls.filter((control) => control.band !== undefined);
        const gridRight = Math.max(...cells.map((cell) => cell.left + cell.width));
        const margin = Math.min(...table.controls.map((control) => control.left));
        const beside = table.controls.filter((control) => control.left >= gridRight).sort((a, b) => a.top - b.top);
        const rest = table.controls.filter((control) => control.left < gridRight);
        const width = Math.max(...rest.map((control) => control.left + control.width)) + margin;
        const restBottom = Math.max(...rest.map((control) => control.top + control.height));
        /** @param {number} pixels */
        const percent = (pixels) => (pixels / width) * 100;
        const places = new Map();
        for (const control of rest)
            places.set(control.name, { left: percent(control.left), top: control.top, width: percent(control.width) });
        const besideWidth = (width - margin * (beside.length + 1)) / beside.length;
        const rowTop = restBottom + margin;
        beside.forEach((control, index) => places.set(control.name,
            { left: percent(margin + index * (besideWidth + margin)), top: rowTop, width: percent(besideWidth) }));
        const height = rowTop + Math.max(...beside.map((control) => control.height));
        return { places, height };
    }
    const { places: narrowPlaces, height: narrowHeight } = narrowLayout();
    form.style.setProperty('--width', String(table.width));
    form.style.setProperty('--height', String(table.height));
    form.style.setProperty('--narrow-height', String(narrowHeight));
    const narrowView = matchMedia(`(max-width: ${table.width - 1}px)`);
    const fitWidth = () => form.classList.toggle('narrow', narrowView.matches);
    narrowView.addEventListener('change', fitWidth);
    fitWidth();

    // The box a caption stands before: the nearest one on its row to its right, or the one right
    // under it in its column. A caption with none (the credit) ends the window.
    /** @param {Control} label @param {Control[]} boxes */
    function boxCaptionedBy(label, boxes) {
        const right = boxes.filter((box) => box.top === label.top && box.left >= label.left + label.width)
            .sort((a, b) => a.left - b.left);
        if (right.length > 0)
            return right[0];
        return boxes.find((box) => box.left === label.left && box.top >= label.top + label.height) ?? null;
    }

    // Document order is the window's tab order; a caption goes just before its box.
    const focusable = table.controls.filter((control) => control.tabOrder !== null)
        .sort((a, b) => Number(a.tabOrder) - Number(b.tabOrder));
    const labels = table.controls.filter((control) => control.tabOrder === null);
    const boxes = focusable.filter((control) => control.kind === 'edit');
    const before = new Map();
    const trailing = [];
    for (const label of labels) {
        const box = boxCaptionedBy(label, boxes);
        if (box === null) {
            trailing.push(label);
        } else {
            if (!before.has(box.name))
                before.set(box.name, []);
            before.get(box.name).push(label);
        }
    }
    for (const control of focusable) {
        for (const label of before.get(control.name) ?? [])
            form.append(elementOf(label));
        form.append(elementOf(control));
    }
    for (const label of trailing)
        form.append(elementOf(label));

    const boxElements = boxes.map((box) => box.name).sort((a, b) => Number(a.slice(4)) - Number(b.slice(4)))
        .map((name) => /** @type {HTMLInputElement} */ (byId(name)));
    // The boxes the core wrote in its last pick or "OK"; the others keep what they show, typed
    // text too, as the window's do.
    function showWritten() {
        const texts = state.boxes();
        for (const number of state.written())
            boxElements[number - 1].value = texts[number - 1];
    }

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

    for (const cell of table.controls.filter((control) => control.band !== undefined)) {
        byId(cell.name).addEventListener('click', () => {
            if (!cell.offered) {
                beep();
                return;
            }
            state.pick(Number(cell.band), Number(cell.colour));
            showWritten();
        });
    }

    byId(table.evaluateButton).addEventListener('click', () => {
        state.evaluate();
        showWritten();
    });

    // An installed app's or a script-opened window closes; a tab the browser keeps open says so.
    const closeNote = byId('closeNote');
    byId(table.exitButton).addEventListener('click', () => {
        window.close();
        if (!window.closed)
            closeNote.hidden = false;
    });

    form.dataset.ready = 'true';
}
