// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests in headless Chromium share: the site served and the browser started
// (scripts/lib/site-browser.mjs, which the benchmark uses too) around a test file's tests, a
// page's errors kept, and the wait for the markings view's answer.
import path from 'node:path';
import { after, before } from 'node:test';
import { launchBrowser, startServer } from '../../scripts/lib/site-browser.mjs';

export { launchBrowser, serve, startServer } from '../../scripts/lib/site-browser.mjs';

// For a test file: the site in `siteDir` served and the browser started before its tests, both
// closed after them. The object's origin and browser are set once the tests begin.
export function siteUnderTest(siteDir) {
    const site = { server: null, origin: null, browser: null };
    before(async () => {
        Object.assign(site, await startServer(path.resolve(siteDir)));
        site.browser = await launchBrowser();
    });
    after(async () => {
        await site.browser?.close();
        site.server?.close();
    });
    return site;
}

// Keeps the page's console errors (a script or style the policy refused among them) and its
// uncaught errors in `errors`, which it returns.
export function keepErrors(page, errors = []) {
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    return errors;
}

// The form table, from a second load of the page's own module in `page`: the core's word on every
// control, independent of the markup made at build time.
export function formTableOf(page) {
    return page.evaluate(async () => {
        const { default: loadBindings } = await import('./bindings.js');
        return (await loadBindings()).formTable();
    });
}

// The markings view's latest answer: its region is busy while the reading worker reads.
export function answered(page, timeout = 10000) {
    return page.waitForFunction(
        () => !document.getElementById('answer').parentElement.hasAttribute('aria-busy'),
        null,
        { timeout },
    );
}

// The window's worked example, 4.7 kOhm at 1 %: Sárga, Ibolya, Fekete, Barna, Barna by their
// cells' names in the window and their captions, written out here as the tests' oracle.
export const workedExampleTaps = [
    ['Button7', 'Sárga'],
    ['Button22', 'Ibolya'],
    ['Button27', 'Fekete'],
    ['Button40', 'Barna'],
    ['Button52', 'Barna'],
];

// The window's eight boxes after the worked example and "OK", Edit1 first, as the window shows
// them.
export const workedExampleBoxes = ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna', '  4.700', ' 1    %', 'kOhm'];

// What the window's eight boxes show, Edit1 first.
export function boxTexts(page) {
    return page.evaluate(() =>
        Array.from({ length: 8 }, (_, index) => document.getElementById(`Edit${index + 1}`).value),
    );
}
