// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view's readings asked of the worker (reading-worker.js), one at a time and only
// the latest: an answer to picks or words changed since is dropped, and while the worker is busy
// only the last request made waits, so quick changes end with the answer to the last of them.
// Where the browser has no module worker, the page's own reader answers, a task later.
/** @typedef {import('./bindings.js').Answer} Answer */
/** @typedef {import('./bindings.js').Reader} Reader */
/** @typedef {import('./bindings.js').DrawnBand} DrawnBand */

/**
 * Band words or the pickers' bands, and the page of their listing (1 for the first).
 * @typedef {{ how: 'read', words: string[], page: number }
 *     | { how: 'readPicks', picks: DrawnBand[], page: number }} ReadingRequest
 */

/** @param {Reader} reader @param {ReadingRequest} request @returns {Answer} */
export function answerOf(reader, request) {
    return request.how === 'read'
        ? reader.read(request.words, request.page)
        : reader.readPicks(request.picks, request.page);
}

/**
 * @typedef {{ id: number, request: ReadingRequest, language: string, answered: (answer: Answer) => void }} Asked
 */

/**
 * The readings' way to the worker. `localReader` is the page's reader, for a browser where the
 * worker does not start.
 * @param {() => Reader} localReader
 */
export function readingsAside(localReader) {
    /** @type {Worker | null} */
    let worker = null;
    let latest = 0;
    /** @type {Asked | null} */
    let underWay = null;
    /** @type {Asked | null} */
    let waiting = null;

    // A reading under way this long, in a worker that has started, is a long listing's; one asked
    // after it is better read by a new worker than after it (a second or two on a phone).
    const longReading = 250;
    let sentAt = 0;
    /** @type {number | null} */
    let readyAt = null;
    function readingLong() {
        return readyAt !== null && performance.now() - Math.max(sentAt, readyAt) > longReading;
    }

    /** @param {Asked} asked */
    function answerHere(asked) {
        setTimeout(() => {
            if (asked.id === latest) asked.answered(answerOf(localReader(), asked.request));
        });
    }

    /** @param {Asked} asked */
    function send(asked) {
        if (!worker) {
            answerHere(asked);
            return;
        }
        underWay = asked;
        worker.postMessage({ id: asked.id, language: asked.language, request: asked.request });
    }

    function next() {
        const asked = waiting;
        waiting = null;
        if (asked && asked.id === latest) sendNow(asked);
    }

    // A worker that cannot start (or that failed) leaves the page to answer on its own.
    function failed() {
        worker?.terminate();
        worker = null;
        const asked = underWay ?? waiting;
        underWay = null;
        waiting = null;
        if (asked) answerHere(asked);
    }

    function startWorker() {
        try {
            const started = new Worker(new URL('reading-worker.js', import.meta.url), { type: 'module' });
            started.addEventListener('message', (event) => {
                if (started === worker && event.data.ready) {
                    readyAt = performance.now();
                    return;
                }
                if (started === worker && event.data.failed) {
                    failed();
                    return;
                }
                const { id, answer } = /** @type {{ id: number, answer: Answer }} */ (event.data);
                const asked = underWay;
                if (started !== worker || !asked || asked.id !== id) return;
                underWay = null;
                if (id === latest) asked.answered(answer);
                next();
            });
            started.addEventListener('error', (event) => {
                event.preventDefault();
                if (started === worker) failed();
            });
            worker = started;
            readyAt = null;
        } catch {
            worker = null;
        }
    }
    startWorker();

    /** @param {Asked} asked */
    function sendNow(asked) {
        sentAt = performance.now();
        send(asked);
    }

    return {
        /**
         * Reads `request` in the language `language` (a tag), then calls `answered`, unless
         * another request or cancel() came first.
         * @param {ReadingRequest} request @param {string} language @param {(answer: Answer) => void} answered
         */
        ask(request, language, answered) {
            const asked = { id: ++latest, request, language, answered };
            if (underWay && worker && readingLong()) {
                worker.terminate();
                underWay = null;
                waiting = null;
                startWorker();
            }
            if (underWay) waiting = asked;
            else sendNow(asked);
        },
        // Whatever was asked is answered no more: the view shows something else now.
        cancel() {
            ++latest;
            waiting = null;
        },
    };
}
