// SPDX-License-Identifier: GPL-3.0-or-later
// A long listing in the markings view (build/web/site) in headless Chromium: every reading
// reached through its pages by real clicks and keys, against the native szinkod's --all --json;
// the readings read by the worker, so that ? in six bands leaves the page's thread free and the
// window answering; quick changes of the picks ending with the answer to the last of them; and
// a phone's screen, whose picture it leaves in listing-phone.png.
//
// Usage: node listing-test.mjs SITE_DIR NATIVE_SZINKOD [SCREENSHOT_PNG]
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { answered as viewAnswered, keepErrors, siteUnderTest } from './browser.mjs';

const [siteDir, nativeSzinkod, screenshot] = process.argv.slice(2);
if (!nativeSzinkod) {
    console.error('usage: node listing-test.mjs SITE_DIR NATIVE_SZINKOD [SCREENSHOT_PNG]');
    process.exit(2);
}

const site = siteUnderTest(siteDir);

// The native szinkod's JSON of these arguments.
function nativeJson(args) {
    const ran = spawnSync(nativeSzinkod, args, {
        encoding: 'utf8',
        env: { ...process.env, LC_ALL: 'C' },
        maxBuffer: 1 << 28,
    });
    assert.equal(ran.status, 0, `szinkod ${args.join(' ')}: ${ran.stderr}`);
    return JSON.parse(ran.stdout);
}

// A reading as the view lists it and as szinkod's JSON has it: its colours, and whether it is
// read from the other end.
function readingKey(colours, reversed) {
    return `${colours.join(' ')}${reversed ? ' <' : ''}`;
}

// A fresh page; the main thread's long tasks are kept from the start, in window.longTasks.
async function openView(search, { viewport = { width: 1000, height: 900 }, ...device } = {}) {
    const page = await site.browser.newPage({ viewport, locale: 'hu-HU', ...device });
    const seen = { errors: [], offSite: [], workers: [] };
    keepErrors(page, seen.errors);
    page.on('request', (request) => {
        if (!request.url().startsWith(`${site.origin}/`)) seen.offSite.push(request.url());
    });
    page.on('worker', (worker) => seen.workers.push(worker.url()));
    await page.addInitScript(() => {
        window.longTasks = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                window.longTasks.push({ start: entry.startTime, duration: entry.duration });
        }).observe({ type: 'longtask', buffered: true });
    });
    await page.goto(`${site.origin}/index.html${search}`);
    await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
    await answered(page);
    return { page, seen };
}

// The view's latest answer, given longer than the other views' answers: a long listing's pages.
const answered = (page, timeout = 30000) => viewAnswered(page, timeout);

// The listing's page as shown: its readings (as readingKey has them), its range, its controls.
function listingShown(page) {
    return page.evaluate(() => ({
        readings: [...document.querySelectorAll('#details .candidate')].map((item) => ({
            colours: item
                .querySelector('.colours')
                .textContent.replace(/ \(.*\)$/, '')
                .split(' '),
            reversed: / \(.*\)$/.test(item.querySelector('.colours').textContent),
        })),
        answer: document.getElementById('answer').textContent,
        range: document.querySelector('#details .range')?.textContent ?? null,
        rangeHidden: document.querySelector('#details .range')?.hidden ?? true,
        field: document.querySelector('#details .pageNumber')?.value ?? null,
        start: document.querySelector('#details .candidates')?.getAttribute('start') ?? null,
        ofPages: document.querySelector('#details .jump')?.textContent ?? null,
        disabled: [...document.querySelectorAll('#details .turn')]
            .filter((button) => button.disabled)
            .map((button) => button.textContent),
        focused: document.activeElement?.textContent?.slice(0, 40) ?? null,
        focusedClass: document.activeElement?.className ?? null,
    }));
}

function turn(page, name) {
    return page.getByRole('navigation', { name: 'Az olvasatok oldalai' }).getByRole('button', { name, exact: true });
}

const lookAlikes = 'barna/vörös ? ? arany';

describe('a long listing', () => {
    test('every reading, page by page, as szinkod --all lists them', async () => {
        const reference = nativeJson(['--json', '--all', '--', ...lookAlikes.split(' ')]);
        assert.equal(reference.count, 260);
        assert.equal(reference.listed, reference.count);
        const { page, seen } = await openView(`?q=${encodeURIComponent(lookAlikes)}`);
        const collected = [];
        const pages = Math.ceil(reference.count / 50);
        for (let number = 1; ; ++number) {
            const view = await listingShown(page);
            const first = (number - 1) * 50 + 1;
            const last = Math.min(number * 50, reference.count);
            assert.equal(view.range, `${first}–${last}. olvasat, összesen ${reference.count}`, `page ${number}`);
            assert.equal(view.field, String(number));
            assert.equal(view.start, String(first), 'the list numbers its readings among all');
            assert.equal(view.readings.length, last - first + 1, `page ${number}'s readings`);
            assert.ok(view.answer.startsWith('260 lehetséges olvasat'), `page ${number}: "${view.answer}"`);
            collected.push(...view.readings.map((reading) => readingKey(reading.colours, reading.reversed)));
            if (number === 1) assert.deepEqual(view.disabled, ['Első', 'Előző']);
            if (number === pages) {
                assert.deepEqual(view.disabled, ['Következő', 'Utolsó']);
                break;
            }
            await turn(page, 'Következő').click();
            await answered(page);
        }
        const expected = reference.readings.map((reading) => readingKey(reading.colours, reading.reversed));
        assert.equal(new Set(collected).size, collected.length, 'no reading twice');
        assert.deepEqual(collected, expected, "every reading, in szinkod's order");

        // The way back, and a page by its number.
        await turn(page, 'Első').click();
        await answered(page);
        assert.equal((await listingShown(page)).range, '1–50. olvasat, összesen 260');
        await page.getByRole('spinbutton', { name: 'Oldal' }).fill('4');
        await page.getByRole('button', { name: 'Mutasd' }).click();
        await answered(page);
        let view = await listingShown(page);
        assert.equal(view.range, '151–200. olvasat, összesen 260');
        assert.deepEqual(
            view.readings.map((reading) => readingKey(reading.colours, reading.reversed)),
            expected.slice(150, 200),
        );
        await turn(page, 'Előző').click();
        await answered(page);
        assert.equal((await listingShown(page)).range, '101–150. olvasat, összesen 260');
        // A number past the last page shows the last.
        await page.getByRole('spinbutton', { name: 'Oldal' }).fill('99');
        await page.getByRole('spinbutton', { name: 'Oldal' }).press('Enter');
        await answered(page);
        view = await listingShown(page);
        assert.equal(view.range, '251–260. olvasat, összesen 260');
        assert.equal(view.field, '6');

        // The page kept in another language.
        await page.getByRole('link', { name: 'English' }).click();
        await answered(page);
        assert.equal(await page.locator('#details .range').textContent(), 'Readings 251–260 of 260');
        assert.equal(await page.locator('#details .jump').textContent(), 'Page  of 6 Show');
        assert.deepEqual(seen.errors, []);
        assert.deepEqual(seen.offSite, []);
        await page.close();
    });

    test('a listing of one page has no pages to turn', async () => {
        const { page } = await openView(`?q=${encodeURIComponent('sárga ibolya ? arany')}`);
        const view = await listingShown(page);
        assert.equal(view.readings.length, 13);
        assert.ok(view.rangeHidden);
        assert.equal(await page.getByRole('navigation', { name: 'Az olvasatok oldalai' }).count(), 0);
        await page.close();
    });

    test('the pages turn by keyboard, the focus staying on the control used', async () => {
        const { page } = await openView(`?q=${encodeURIComponent(lookAlikes)}`);
        // The list scrolls by its keys, then the controls follow it in the tab order.
        await page.locator('#details .candidates').focus();
        await page.keyboard.press('End');
        // The key scrolls smoothly, to the list's last reading.
        await page.waitForFunction(() => {
            const list = document.querySelector('#details .candidates');
            return list.scrollTop > 0 && list.scrollTop + list.clientHeight >= list.scrollHeight - 1;
        });
        await page.keyboard.press('Tab');
        let view = await listingShown(page);
        assert.equal(view.focused, 'Következő');
        await page.keyboard.press('Enter');
        await answered(page);
        view = await listingShown(page);
        assert.equal(view.range, '51–100. olvasat, összesen 260');
        assert.equal(view.focused, 'Következő', 'the focus stays on Next');
        assert.equal(
            await page.locator('#details .candidates').evaluate((list) => list.scrollTop),
            0,
            'a new page shows from its first reading',
        );
        assert.equal(
            await page.locator('#details .range').getAttribute('role'),
            'status',
            'the range is said as it changes',
        );
        await page.keyboard.press('Tab');
        assert.equal((await listingShown(page)).focused, 'Utolsó');
        await page.keyboard.press('Space');
        await answered(page);
        view = await listingShown(page);
        assert.equal(view.range, '251–260. olvasat, összesen 260');
        assert.equal(view.focusedClass, 'candidates', 'on the last page the focus goes to the list');
        // Past First and Previous, the page's number, typed.
        for (const name of ['Első', 'Előző']) {
            await page.keyboard.press('Tab');
            assert.equal((await listingShown(page)).focused, name);
        }
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.className), 'pageNumber');
        await page.keyboard.press('Control+A');
        await page.keyboard.type('2');
        await page.keyboard.press('Enter');
        await answered(page);
        assert.equal((await listingShown(page)).range, '51–100. olvasat, összesen 260');
        await page.close();
    });
});

describe("readings away from the page's thread", () => {
    test('? in six bands: no long task, and the window answers meanwhile', async () => {
        const { page, seen } = await openView('?lang=en');
        assert.ok(
            seen.workers.some((url) => url.endsWith('/reading-worker.js')),
            `workers: ${seen.workers}`,
        );
        await page.fill('#typed', '? ? ? ? ? ?');
        const asked = await page.evaluate(() => performance.now());
        await page.press('#typed', 'Enter');
        // The window's cell while the listing is read.
        await page
            .locator('#Form1 > button', { hasText: /^Sárga$/ })
            .first()
            .click();
        assert.equal(await page.inputValue('#Edit1'), 'Sárga');
        assert.equal(
            await page.locator('#answer').evaluate((answer) => answer.parentElement.getAttribute('aria-busy')),
            'true',
            'the window answered before the listing did',
        );
        await answered(page);
        const view = await listingShown(page);
        assert.equal(view.answer, '1,053,000 possible readings (155,844 standard)');
        assert.equal(view.range, 'Readings 1–50 of 1,053,000');
        assert.equal(view.ofPages, 'Page  of 21,060 Show');
        const reference = nativeJson(['--json', '--', '?', '?', '?', '?', '?', '?']);
        assert.deepEqual(
            view.readings.map((reading) => reading.colours.join(' ')),
            reference.readings.map((reading) => reading.colours.join(' ')),
        );
        // The last page, straight away.
        await page
            .getByRole('navigation', { name: 'Pages of the readings' })
            .getByRole('button', { name: 'Last' })
            .click();
        await answered(page);
        assert.equal((await listingShown(page)).range, 'Readings 1,052,951–1,053,000 of 1,053,000');
        if (process.env.LONG_TASKS)
            console.log(
                JSON.stringify(
                    await page.evaluate(
                        (since) => ({
                            now: performance.now() - since,
                            tasks: window.longTasks.map((task) => ({ ...task, start: task.start - since })),
                        }),
                        asked,
                    ),
                ),
            );
        const longest = await page.evaluate(
            (since) =>
                Math.max(0, ...window.longTasks.filter((task) => task.start >= since).map((task) => task.duration)),
            asked,
        );
        assert.ok(longest < 100, `the longest task on the page's thread took ${longest} ms`);
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test('quick changes of the picks end with the answer to the last', async () => {
        const { page } = await openView('');
        await page.getByRole('group', { name: 'Sávok száma' }).getByRole('radio', { name: '6' }).click();
        const band = (number) => page.getByRole('group', { name: new RegExp(`^${number}\\. sáv`) });
        // ? everywhere, each pick a new listing, and then the colours of one resistor, without
        // waiting for any answer between them.
        for (let number = 1; number <= 6; ++number)
            await band(number).getByRole('radio', { name: 'nem tudom (?)' }).click();
        const last = ['Barna', 'Fekete', 'Fekete', 'Barna', 'Barna', 'Barna'];
        for (const [index, caption] of last.entries())
            await band(index + 1)
                .getByRole('radio', { name: caption, exact: true })
                .click();
        await answered(page);
        const reference = nativeJson(['--json', '--', ...last]);
        const shown = await page.evaluate(() => ({
            answer: document.getElementById('answer').textContent,
            typed: document.getElementById('typed').value,
            listed: document.querySelectorAll('#details .candidate').length,
        }));
        assert.ok(shown.answer.startsWith(reference.iec), `"${shown.answer}"`);
        assert.equal(shown.typed, last.join(' '));
        assert.equal(shown.listed, 0);
        // No answer to the earlier picks comes after it.
        await page.waitForTimeout(1500);
        assert.equal(await page.locator('#answer').textContent(), shown.answer);
        assert.equal(new URL(page.url()).searchParams.get('q'), last.join(' '));
        await page.close();
    });

    test('words read while a long listing is read wait for no more than a new worker', async () => {
        const { page, seen } = await openView(`?q=472`);
        assert.equal(seen.workers.length, 1);
        await page.fill('#typed', '? ? ? ? ? ?');
        await page.press('#typed', 'Enter');
        await page.waitForTimeout(400);
        await page.fill('#typed', 'sárga ibolya vörös arany');
        await page.press('#typed', 'Enter');
        await answered(page);
        assert.equal(await page.locator('#answer').textContent(), '4K7J, 4,7 kΩ, 5 %');
        assert.equal(seen.workers.length, 2, "the long reading's worker was put aside for a new one");
        // The new worker reads the next listing as the first did.
        await page.fill('#typed', lookAlikes);
        await page.press('#typed', 'Enter');
        await answered(page);
        assert.equal((await listingShown(page)).range, '1–50. olvasat, összesen 260');
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    // A browser without module workers, and a worker script that does not load.
    for (const [name, prepare] of [
        [
            'without workers',
            (page) =>
                page.addInitScript(() => {
                    delete window.Worker;
                }),
        ],
        [
            'with a worker that does not start',
            (page) => page.route('**/reading-worker.js', (route) => route.fulfill({ status: 404, body: '' })),
        ],
    ]) {
        test(`${name}, the page reads on its own`, async () => {
            const page = await site.browser.newPage({ locale: 'hu-HU' });
            await prepare(page);
            await page.goto(`${site.origin}/index.html?q=${encodeURIComponent(lookAlikes)}`);
            await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
            await answered(page);
            assert.equal((await listingShown(page)).range, '1–50. olvasat, összesen 260');
            await turn(page, 'Következő').click();
            await answered(page);
            assert.equal((await listingShown(page)).range, '51–100. olvasat, összesen 260');
            await page.close();
        });
    }

    test('typing clears a listing still being read', async () => {
        const { page } = await openView('');
        await page.fill('#typed', '? ? ? ? ? ?');
        await page.press('#typed', 'Enter');
        await page.fill('#typed', '');
        await page.press('#typed', 'Enter');
        await answered(page, 1000);
        await page.waitForTimeout(2500);
        assert.equal(await page.locator('#answer').textContent(), '');
        assert.equal(await page.locator('#details .candidate').count(), 0);
        await page.close();
    });
});

test("a long listing on a phone's screen", async () => {
    const { page } = await openView(`?q=${encodeURIComponent(lookAlikes)}`, {
        viewport: { width: 360, height: 740 },
        isMobile: true,
        hasTouch: true,
    });
    await turn(page, 'Következő').tap();
    await answered(page);
    await page.locator('#details .pages').scrollIntoViewIfNeeded();
    const sizes = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth,
        controls: [...document.querySelectorAll('#details .pages button, #details .pages input')]
            .map((control) => control.getBoundingClientRect())
            .map((box) => ({ right: box.right, width: box.width, height: box.height })),
    }));
    assert.ok(sizes.page <= 360, `the page is ${sizes.page} px wide`);
    for (const box of sizes.controls) {
        assert.ok(box.right <= 360, `a control ends at ${box.right} px`);
        assert.ok(box.width >= 24 && box.height >= 24, `a control of ${box.width} x ${box.height} px`);
    }
    assert.equal((await listingShown(page)).range, '51–100. olvasat, összesen 260');
    if (screenshot) {
        await page.locator('#markings .result').screenshot({ path: screenshot });
    }
    await page.close();
});
