// SPDX-License-Identifier: GPL-3.0-or-later
// The window view (build/web/site) in headless Chromium under a long seeded run of a user's
// clicks and typing: after every step the eight boxes and the beeps against a model of the
// window written here, with the native szinkod as the oracle of what OK writes.
//
// Usage: node window-use-test.mjs SITE_DIR NATIVE_SZINKOD
// SEED replaces the run's seed; CHROMIUM names the browser, else chromium on PATH.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { isDeepStrictEqual } from 'node:util';
import { test } from 'node:test';
import { keepErrors, siteUnderTest } from './browser.mjs';

const [siteDir, nativeSzinkod] = process.argv.slice(2);
if (!nativeSzinkod) {
    console.error('usage: node window-use-test.mjs SITE_DIR NATIVE_SZINKOD');
    process.exit(2);
}
const seed = Number(process.env.SEED ?? 20000707);
const stepCount = 400;

const site = siteUnderTest(siteDir);

// mulberry32: a small generator whose run a seed fixes.
function generator(start) {
    let a = start >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// The window as its user sees it: the colours by grid row, and which rows each band offers.
const captions = [
    'Ezüst',
    'Arany',
    'Fekete',
    'Barna',
    'Vörös',
    'Narancs',
    'Sárga',
    'Zöld',
    'Kék',
    'Ibolya',
    'Szürke',
    'Fehér',
];
const offeredRows = [
    [3, 4, 5, 6, 7, 8, 9, 10, 11],
    [2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
    [2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
    [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
    [3, 4, 7, 8, 9],
];
const columnLeft = [8, 80, 152, 224, 296];
const boxNames = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8'];
const typedTexts = ['', 'gépelt', 'Kék', '  4.700', ' 1    %', 'kOhm', 'ő ű Ő Ű', '1000', 'x'];

// A user's run: clicks on any cell (band, row), OK, text typed into any box, and now and then
// the program started again, so that bands not yet picked come back.
function userRun(random, count) {
    const any = (items) => items[Math.floor(random() * items.length)];
    const steps = [];
    for (let index = 0; index < count; ++index) {
        const roll = random();
        const band = 1 + Math.floor(random() * 5);
        const inactiveRows = [...captions.keys()].filter((row) => !offeredRows[band - 1].includes(row));
        if (roll < 0.02) steps.push({ kind: 'restart' });
        else if (roll < 0.45) steps.push({ kind: 'pick', band, row: any(offeredRows[band - 1]) });
        else if (roll < 0.6 && inactiveRows.length > 0) steps.push({ kind: 'pick', band, row: any(inactiveRows) });
        else if (roll < 0.8) steps.push({ kind: 'ok' });
        else steps.push({ kind: 'type', box: any(boxNames), text: any(typedTexts) });
    }
    return steps;
}

function describeStep(step) {
    if (step.kind === 'pick') {
        const inactive = offeredRows[step.band - 1].includes(step.row) ? '' : ' (inactive)';
        return `the cell of ${captions[step.row]}'s row in band ${step.band}${inactive}`;
    }
    if (step.kind === 'ok') return 'OK';
    if (step.kind === 'restart') return 'the page loaded again';
    return `"${step.text}" typed into ${step.box}`;
}

// The window between clicks. A pick writes its colour's caption into its band's box and is kept
// until another pick in that band; an inactive cell beeps and changes nothing; typed text is
// never read and stays until something writes its box. OK reads the picks alone: the prefix
// counter starts again at 1 on every OK and nothing else is carried from an earlier one, so a
// fresh szinkod on the current picks gives what OK writes. What OK does not write stays: the
// band boxes, and the tolerance box while band 5 has no pick (szinkod's tolerance is empty
// then), be it typed text or an earlier OK's.
class WindowModel {
    picks = [null, null, null, null, null];
    boxes = ['', '', '', '', '', '', '', ''];
    beeps = 0;

    apply(step, readingOf) {
        if (step.kind === 'restart') {
            Object.assign(this, new WindowModel());
        } else if (step.kind === 'pick') {
            if (!offeredRows[step.band - 1].includes(step.row)) {
                this.beeps += 1;
                return;
            }
            this.picks[step.band - 1] = captions[step.row];
            this.boxes[step.band - 1] = captions[step.row];
        } else if (step.kind === 'ok') {
            const reading = readingOf(this.picks);
            this.boxes[5] = reading.value;
            if (reading.tolerance !== '') this.boxes[6] = reading.tolerance;
            if (reading.unit !== '') this.boxes[7] = reading.unit;
        } else {
            this.boxes[boxNames.indexOf(step.box)] = step.text;
        }
    }
}

// szinkod's word for each band: the caption, or - for a band not picked.
const wordsOf = (picks) => picks.map((pick) => pick ?? '-');

// The native szinkod's reading of every set of picks the run evaluates, once each, ahead of
// the browser.
function oracleReadings(steps) {
    const model = new WindowModel();
    const wanted = new Map();
    let unpickedCount = 0;
    for (const step of steps) {
        if (step.kind === 'ok') {
            wanted.set(wordsOf(model.picks).join(' '), wordsOf(model.picks));
            unpickedCount += model.picks.includes(null) ? 1 : 0;
        }
        model.apply(step, () => ({ value: '', tolerance: '', unit: '' }));
    }
    const readings = new Map();
    for (const [key, words] of wanted) {
        const reading = JSON.parse(execFileSync(nativeSzinkod, ['--json', '--', ...words], { encoding: 'utf8' }));
        assert.equal(reading.fromOtherEnd, false, `szinkod read ${key} from the other end`);
        assert.deepEqual(
            reading.colours,
            words.map((word) => (word === '-' ? null : word)),
            `szinkod's colours of ${key}`,
        );
        readings.set(key, reading);
    }
    return { readingOf: (picks) => readings.get(wordsOf(picks).join(' ')), unpickedCount };
}

test(`a run of ${stepCount} clicks and typings (seed ${seed}) keeps the boxes and beeps of the window`, async () => {
    const steps = userRun(generator(seed), stepCount);
    const { readingOf, unpickedCount } = oracleReadings(steps);
    assert.ok(steps.filter((step) => step.kind === 'ok').length > 40, 'the run evaluates often');
    assert.ok(unpickedCount > 10, `the run evaluates with bands not picked ${unpickedCount} times`);

    const page = await site.browser.newPage({ viewport: { width: 800, height: 600 } });
    page.setDefaultTimeout(5000);
    const errors = keepErrors(page);
    async function openWindow() {
        await page.goto(`${site.origin}/index.html`);
        await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
    }
    await openWindow();

    // The grid's cells by their place in the window: column for band, row for colour.
    const cells = await page.evaluate(() => {
        const form = document.getElementById('Form1').getBoundingClientRect();
        return [...document.querySelectorAll('#Form1 > button')].map((button) => {
            const box = button.getBoundingClientRect();
            return {
                id: button.id,
                left: box.left - form.left,
                top: box.top - form.top,
                text: button.textContent,
                centre: [box.left + box.width / 2, box.top + box.height / 2],
            };
        });
    });
    const cellAt = new Map();
    for (const [band, left] of columnLeft.entries()) {
        for (const row of captions.keys()) {
            const cell = cells.find((c) => c.left === left && c.top === 8 + 24 * row);
            assert.ok(cell, `a cell in band ${band + 1}, row ${row}`);
            const offered = offeredRows[band].includes(row);
            assert.equal(cell.text, offered ? captions[row] : '----------', `${cell.id}'s caption`);
            cellAt.set(`${band + 1}/${row}`, cell.centre);
        }
    }

    const ok = cells.find((cell) => cell.id === 'Button1').centre;

    // The mouse at a cell's centre, as a user clicks: the page does not move while it runs.
    const model = new WindowModel();
    for (const [index, step] of steps.entries()) {
        if (step.kind === 'pick') await page.mouse.click(...cellAt.get(`${step.band}/${step.row}`));
        else if (step.kind === 'ok') await page.mouse.click(...ok);
        else if (step.kind === 'restart') await openWindow();
        else await page.fill(`#${step.box}`, step.text);
        model.apply(step, readingOf);
        const seen = await page.evaluate(
            (names) => ({
                boxes: names.map((name) => document.getElementById(name).value),
                beeps: Number(document.getElementById('Form1').dataset.beeps),
            }),
            boxNames,
        );
        const expected = { boxes: model.boxes, beeps: model.beeps };
        if (!isDeepStrictEqual(seen, expected)) {
            const recent = steps
                .slice(Math.max(0, index - 9), index + 1)
                .map((s, at) => `  ${Math.max(0, index - 9) + at + 1}. ${describeStep(s)}`)
                .join('\n');
            assert.deepEqual(
                seen,
                expected,
                `seed ${seed}, step ${index + 1} of ${stepCount}; the last steps:\n${recent}`,
            );
        }
    }
    assert.deepEqual(errors, []);
    await page.close();
});
