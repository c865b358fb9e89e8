// SPDX-License-Identifier: GPL-3.0-or-later
// The window view (build/web/site) in headless Chromium: its layout against a table of the
// window's controls written here, the worked results by real clicks, beeps, typed text, the
// tab order, the title, Kilépés and a phone's screen, on a local server (browser.mjs).
//
// Usage: node page-test.mjs SITE_DIR [SCREENSHOT_PNG]
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { boxTexts, formTableOf, keepErrors, siteUnderTest, workedExampleBoxes, workedExampleTaps } from './browser.mjs';

const [siteDir, screenshot] = process.argv.slice(2);
if (!siteDir) {
    console.error('usage: node page-test.mjs SITE_DIR [SCREENSHOT_PNG]');
    process.exit(2);
}

const site = siteUnderTest(siteDir);

// A fresh page on the window view, with every request and console error it made.
async function openWindow(viewport = { width: 800, height: 600 }, device = {}) {
    const page = await site.browser.newPage({ viewport, ...device });
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const errors = keepErrors(page);
    await page.goto(`${site.origin}/index.html`);
    try {
        await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
    } catch (error) {
        throw new Error(`the window view did not start: ${errors.join('; ')}`, { cause: error });
    }
    return { page, requests, errors };
}

// The window's controls, written out here from the window as it is drawn: name, left, top,
// width, height, caption (null: a box), text colour, background (null: the page's own), font
// size, underline.
const brown = 'rgb(128, 64, 64)';
const black = 'rgb(0, 0, 0)';
const red = 'rgb(255, 0, 0)';
const yellow = 'rgb(255, 255, 0)';
const blue = 'rgb(0, 0, 255)';
const lime = 'rgb(0, 255, 0)';
const layout = [
    ['Button2', 8, 8, 65, 25, '----------', black, null, 13, false],
    ['Button4', 8, 80, 65, 25, 'Barna', brown, null, 13, false],
    ['Button5', 8, 104, 65, 25, 'Vörös', red, null, 13, false],
    ['Button12', 8, 272, 65, 25, 'Fehér', black, null, 13, false],
    ['Button14', 80, 8, 65, 25, '----------', black, null, 13, false],
    ['Button37', 224, 8, 65, 25, 'Ezüst', black, null, 13, false],
    ['Button38', 224, 32, 65, 25, 'Arany', black, null, 13, false],
    ['Button62', 296, 272, 65, 25, '----------', black, null, 13, false],
    ['Button1', 400, 232, 105, 65, 'OK', brown, null, 13, false],
    ['Button50', 400, 328, 105, 65, 'Kilépés', black, null, 13, false],
    ['Label1', 8, 304, 64, 13, '1.Szinsáv  ', yellow, blue, 11, true],
    ['Label5', 296, 304, 64, 13, '5.Szinsáv  ', yellow, blue, 11, true],
    ['Label6', 192, 376, 191, 20, '    Druvesk 2000.VII.    ', red, lime, 16, false],
    ['Label7', 8, 376, 95, 24, ' Tűrés  % ', yellow, blue, 19, false],
    ['Label8', 8, 344, 97, 24, ' Érték :     ', yellow, blue, 19, false],
    ['Edit1', 8, 320, 65, 21, null, yellow, blue, 11, true],
    ['Edit6', 112, 344, 169, 24, null, yellow, blue, 13, false],
    ['Edit7', 112, 376, 73, 24, null, yellow, blue, 13, false],
    ['Edit8', 304, 344, 57, 24, null, yellow, blue, 13, false],
];

// The window's focus chain, from its first cell to its last box.
const tabOrder = [
    ...[4, 5, 6, 7, 8, 9, 10, 11, 12].map((n) => `Button${n}`),
    ...[15, 16, 17, 18, 19, 20, 21, 22, 23, 24].map((n) => `Button${n}`),
    ...[27, 28, 29, 30, 31, 32, 33, 34, 35, 36].map((n) => `Button${n}`),
    ...[37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48].map((n) => `Button${n}`),
    ...[52, 53, 56, 57, 58].map((n) => `Button${n}`),
    'Edit1',
    'Edit2',
    'Edit3',
    'Edit4',
    'Edit5',
    'Edit6',
    'Button1',
    'Edit7',
    'Button2',
    'Button3',
    'Button13',
    'Button14',
    'Button25',
    'Button26',
    'Button49',
    'Button50',
    ...[51, 54, 55, 59, 60, 61, 62].map((n) => `Button${n}`),
    'Edit8',
];

const columnLeft = [8, 80, 152, 224, 296];
// Clicks the cell of this caption in this band's column, as a user does.
async function pick(page, band, caption) {
    const id = await page.evaluate(
        ([left, text]) => {
            const form = document.getElementById('Form1').getBoundingClientRect();
            const cell = [...document.querySelectorAll('#Form1 > button')].find(
                (button) => button.getBoundingClientRect().left - form.left === left && button.textContent === text,
            );
            return cell?.id ?? null;
        },
        [columnLeft[band - 1], caption],
    );
    assert.ok(id, `no cell ${caption} in band ${band}`);
    await page.click(`#${id}`);
}

async function pickAll(page, captions) {
    for (const [index, caption] of captions.entries()) await pick(page, index + 1, caption);
}

function beeps(page) {
    return page.evaluate(() => Number(document.getElementById('Form1').dataset.beeps));
}

describe('the window view', () => {
    test("is laid out as the window, from the page's own origin, in the captions' face", async () => {
        const { page, requests, errors } = await openWindow();
        const seen = await page.evaluate(
            (names) => {
                const form = document.getElementById('Form1');
                const origin = form.getBoundingClientRect();
                const formStyle = getComputedStyle(form);
                return {
                    form: [origin.width, origin.height, formStyle.backgroundColor],
                    controls: names.map((name) => {
                        const element = document.getElementById(name);
                        const box = element.getBoundingClientRect();
                        const style = getComputedStyle(element);
                        return [
                            name,
                            box.left - origin.left,
                            box.top - origin.top,
                            box.width,
                            box.height,
                            element.tagName === 'INPUT' ? null : element.textContent,
                            style.color,
                            style.backgroundColor,
                            parseFloat(style.fontSize),
                            style.textDecorationLine === 'underline',
                            style.fontWeight,
                            style.whiteSpace,
                        ];
                    }),
                    counts: ['button', 'input', 'span'].map((tag) => form.querySelectorAll(`:scope > ${tag}`).length),
                    children: form.children.length,
                    positiveTabIndex: [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0).length,
                    faceLoaded: [...document.fonts].some(
                        (face) => face.family === 'Captions' && face.status === 'loaded',
                    ),
                };
            },
            layout.map((row) => row[0]),
        );
        // The window's size as the core has it (bindings-test holds the table to the window's).
        const table = await formTableOf(page);
        assert.deepEqual(seen.form, [table.width, table.height, 'rgb(128, 0, 128)']);
        for (const [index, row] of layout.entries()) {
            const [name, left, top, width, height, caption, colour, background, size, underline] = row;
            const [, ...got] = seen.controls[index];
            assert.deepEqual(got.slice(0, 5), [left, top, width, height, caption], `${name}: place, size, caption`);
            assert.equal(got[5], colour, `${name}: text colour`);
            if (background !== null) assert.equal(got[6], background, `${name}: background`);
            assert.deepEqual(got.slice(7, 10), [size, underline, '700'], `${name}: font size, underline, bold`);
            if (caption !== null) assert.equal(got[10], 'pre', `${name}: spaces kept`);
        }
        assert.deepEqual(seen.counts, [62, 8, 8], 'buttons, boxes, captions');
        assert.equal(seen.children, 78);
        assert.equal(seen.positiveTabIndex, 0);
        assert.ok(seen.faceLoaded, "the captions' face");
        assert.deepEqual(
            requests.filter((url) => !url.startsWith(`${site.origin}/`)),
            [],
        );
        assert.deepEqual(errors, []);
        if (screenshot) await page.locator('#Form1').screenshot({ path: screenshot });
        await page.close();
    });

    test("the title is the window's", async () => {
        const { page } = await openWindow();
        assert.equal(await page.title(), 'Rétegellenállások megjelölése ötsávos szinjellel.');
        await page.close();
    });

    test("picks and OK give the window's texts", async () => {
        const cases = [
            [
                ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna'],
                ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna', '  4.700', ' 1    %', 'kOhm'],
            ],
            [
                ['Barna', 'Fekete', 'Fekete', 'Barna'],
                ['Barna', 'Fekete', 'Fekete', 'Barna', '', '1000.000', '', 'Ohm'],
            ],
            [[], ['', '', '', '', '', '  0.000', '', 'Ohm']],
        ];
        for (const [captions, shown] of cases) {
            const { page } = await openWindow();
            await pickAll(page, captions);
            assert.deepEqual(
                (await boxTexts(page)).slice(0, captions.length),
                captions,
                `${captions}: the bands' boxes`,
            );
            await page.click('#Button1');
            assert.deepEqual(await boxTexts(page), shown, `${captions} and OK`);
            assert.equal(await beeps(page), 0);
            await page.close();
        }
    });

    test('an inactive cell beeps and changes nothing', async () => {
        const { page } = await openWindow();
        await pickAll(page, ['Sárga', 'Ibolya']);
        const before = await boxTexts(page);
        for (const [count, name] of ['Button2', 'Button14', 'Button62'].entries()) {
            await page.click(`#${name}`);
            assert.equal(await beeps(page), count + 1, `${name} beeps once`);
            assert.deepEqual(await boxTexts(page), before, `${name} changes no box`);
        }
        await page.click('#Button1');
        const read = await boxTexts(page);
        await page.click('#Button62');
        assert.deepEqual(await boxTexts(page), read, 'the reading stays after a beep');
        await page.close();
    });

    test('typed text changes nothing: a pick leaves it, OK writes over it', async () => {
        const { page } = await openWindow();
        await page.fill('#Edit6', 'gépelt');
        await page.fill('#Edit3', 'Kék');
        await pickAll(page, ['Sárga', 'Ibolya']);
        assert.equal(await page.inputValue('#Edit6'), 'gépelt', 'a pick does not touch the value box');
        await pick(page, 3, 'Fekete');
        await pick(page, 4, 'Barna');
        await pick(page, 5, 'Barna');
        await page.click('#Button1');
        assert.deepEqual(await boxTexts(page), workedExampleBoxes);
        await page.close();
    });

    test('OK writes the value, the unit and a picked tolerance only; a pick writes its box even unchanged', async () => {
        const { page } = await openWindow();
        await pickAll(page, ['Barna', 'Fekete', 'Fekete', 'Barna']);
        await page.fill('#Edit1', 'gépelt');
        await page.fill('#Edit7', 'tűrés');
        await page.click('#Button1');
        assert.deepEqual(
            await boxTexts(page),
            ['gépelt', 'Fekete', 'Fekete', 'Barna', '', '1000.000', 'tűrés', 'Ohm'],
            'a band box and, without a tolerance, the tolerance box keep typed text',
        );
        await pick(page, 1, 'Barna');
        assert.equal(await page.inputValue('#Edit1'), 'Barna', 'the same colour again writes its box');
        await page.fill('#Edit8', 'gépelt');
        await pick(page, 5, 'Vörös');
        await page.click('#Button1');
        assert.deepEqual(await boxTexts(page), [
            'Barna',
            'Fekete',
            'Fekete',
            'Barna',
            'Vörös',
            '1000.000',
            ' 2    %',
            'Ohm',
        ]);
        await page.close();
    });

    test("Tab visits the skip link, then the 70 controls in the window's order, never a caption", async () => {
        const { page } = await openWindow();
        const visited = [];
        for (let step = 0; step <= tabOrder.length; ++step) {
            await page.keyboard.press('Tab');
            visited.push(await page.evaluate(() => document.activeElement?.id ?? ''));
        }
        assert.deepEqual(visited, ['skipLink', ...tabOrder]);
        await page.close();
    });

    test("on a phone: nothing scrolls sideways, cells of a thumb's size, taps pick", async () => {
        const { page } = await openWindow({ width: 360, height: 740 }, { isMobile: true, hasTouch: true });
        const seen = await page.evaluate(() => {
            const rects = [...document.querySelectorAll('#Form1 > *')].map((element) => {
                const box = element.getBoundingClientRect();
                return { name: element.id, left: box.left, top: box.top, right: box.right, bottom: box.bottom };
            });
            return { scrollWidth: document.documentElement.scrollWidth, rects };
        });
        assert.ok(seen.scrollWidth <= 360, `the page is ${seen.scrollWidth} px wide`);
        for (const rect of seen.rects) {
            assert.ok(rect.left >= 0 && rect.right <= 360, `${rect.name} across the screen's edge`);
            if (/^Button/.test(rect.name)) {
                assert.ok(
                    rect.right - rect.left >= 24 && rect.bottom - rect.top >= 24,
                    `${rect.name} is ${rect.right - rect.left} x ${rect.bottom - rect.top}`,
                );
            }
        }
        // The grid's rows overlap by a pixel in the window too; the buttons moved under the grid
        // must not land on anything.
        for (const a of seen.rects.filter((rect) => ['Button1', 'Button50'].includes(rect.name))) {
            for (const b of seen.rects.filter((rect) => rect.name !== a.name)) {
                const apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                assert.ok(apart, `${a.name} and ${b.name} overlap`);
            }
        }
        // The worked example, then OK.
        for (const [name, caption] of workedExampleTaps) {
            assert.equal(await page.textContent(`#${name}`), caption);
            await page.tap(`#${name}`);
        }
        await page.tap('#Button2');
        assert.equal(await beeps(page), 1, 'a tapped inactive cell beeps');
        await page.tap('#Button1');
        assert.deepEqual(await boxTexts(page), workedExampleBoxes);
        if (screenshot) await page.screenshot({ path: screenshot.replace(/\.png$/, '-phone.png'), fullPage: true });
        await page.close();
    });

    test('Kilépés closes a window the page opened, and in a tab says it can be closed', async () => {
        const { page } = await openWindow();
        assert.equal(await page.isVisible('#closeNote'), false);
        await page.click('#Button50');
        assert.equal(await page.isVisible('#closeNote'), true, 'the note in a tab');
        assert.equal(page.isClosed(), false);

        const [popup] = await Promise.all([
            page.waitForEvent('popup'),
            page.evaluate(() => {
                window.open('index.html', 'window', 'popup');
            }),
        ]);
        await popup.waitForSelector('#Form1[data-ready="true"]', { state: 'attached' });
        // The click closes the page it is on, which can end the driver's click before it returns.
        const closed = popup.waitForEvent('close');
        await popup.click('#Button50', { noWaitAfter: true }).catch(async (error) => {
            await Promise.race([closed, new Promise((resolve) => setTimeout(resolve, 5000))]);
            if (!popup.isClosed()) throw error;
        });
        await closed;
        assert.equal(popup.isClosed(), true);
        await page.close();
    });
});
