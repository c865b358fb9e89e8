// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view's readings, away from the page's thread: a listing of ? in every band reads
// about a million markings, which takes the core a second or more, and the page stays answering
// meanwhile. The same module as the page's; each request names its language, and each answer,
// plain data from the core, goes back with the request's number.
/** @typedef {import('./bindings.js').Reader} Reader */
/** @typedef {import('./reading-requests.js').ReadingRequest} ReadingRequest */
import loadBindings from './bindings.js';
import { answerOf } from './reading-requests.js';

const loading = loadBindings();
// Said once the module has started, so that the page tells a long reading from a slow start.
loading.then(
    () => postMessage({ ready: true }),
    () => {},
);
/** @type {Map<string, Reader>} */
const readers = new Map();

/** @param {import('./bindings.js').Core} core @param {string} tag */
function readerIn(core, tag) {
    let reader = readers.get(tag);
    if (!reader) {
        const language = core.languageOfTag(tag);
        reader = new core.Reader(language ?? core.Language.Hungarian);
        readers.set(tag, reader);
    }
    return reader;
}

// Handled as they come, in order: the page sends one at a time and keeps only the latest.
addEventListener('message', async (event) => {
    const { id, language, request } = /** @type {{ id: number, language: string, request: ReadingRequest }} */ (
        /** @type {MessageEvent} */ (event).data
    );
    try {
        const core = await loading;
        postMessage({ id, answer: answerOf(readerIn(core, language), request) });
    } catch (error) {
        // A module that did not start, or a reading that failed: the page reads on its own.
        postMessage({ id, failed: String(error) });
    }
});
