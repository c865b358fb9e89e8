// SPDX-License-Identifier: GPL-3.0-or-later
// The window's state in its own module (web/window_core.cpp, built as window-module.js) as an
// object: its cells' picks and "OK", the eight boxes' texts and which of them the last click
// wrote.

/**
 * @typedef {object} WindowModule
 * @property {(band: number, colour: number) => number} _window_pick
 * @property {() => void} _window_evaluate
 * @property {(number: number) => number} _window_box_text
 * @property {() => number} _window_written
 * @property {() => number} _window_result
 * @property {() => number} _window_box_count
 * @property {(pointer: number) => string} UTF8ToString
 */

/** @param {WindowModule} module */
export function windowStateOf(module) {
    // The boxes' numbers, Edit1 as 1.
    const boxNumbers = Array.from({ length: module._window_box_count() }, (_, index) => index + 1);
    const boxes = () => boxNumbers.map((number) => module.UTF8ToString(module._window_box_text(number)));
    return {
        /** A cell's click, band 1 to 5, colour 0 (silver) to 11 (white); false for an inactive cell. */
        pick: (/** @type {number} */ band, /** @type {number} */ colour) => module._window_pick(band, colour) !== 0,
        /** "OK": the eight boxes' texts, Edit1 first. */
        evaluate() {
            module._window_evaluate();
            return boxes();
        },
        boxes,
        /** The boxes the last pick or "OK" wrote, Edit1 as 1. */
        written: () => boxNumbers.filter((number) => (module._window_written() & (1 << (number - 1))) !== 0),
        /** What the last "OK" gave, in the window's captions: "Érték: 4.700 kOhm, Tűrés: 1 %". */
        result: () => module.UTF8ToString(module._window_result()),
    };
}

/** @typedef {ReturnType<typeof windowStateOf>} WindowState */
