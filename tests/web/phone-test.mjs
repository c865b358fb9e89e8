// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view on a phone (build/web/site) in headless Chromium, as a user at the bench
// holds one: at 320, 360 and 412 px no answer, legend, listing, fact or chart row makes the
// page wider than the screen or runs out of its box; the answer comes into sight after the last
// tap and when a link opens; the drawing is heard once; encoding asks for the tolerance; the
// address and the pickers follow an encoding; the colour chart holds IEC 60062's code.
//
// Usage: node phone-test.mjs SITE_DIR [SCREENSHOT_DIR]
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { answered, keepErrors, siteUnderTest } from './browser.mjs';

const [siteDir, screenshotDir] = process.argv.slice(2);
if (!siteDir) {
    console.error('usage: node phone-test.mjs SITE_DIR [SCREENSHOT_DIR]');
    process.exit(2);
}

const site = siteUnderTest(siteDir);
const widths = [320, 360, 412];
const phoneHeight = 640;

// A fresh touch screen `width` px wide on the page with this query, its errors kept.
async function openPhone(search = '', width = 360, options = {}) {
    const page = await site.browser.newPage({
        viewport: { width, height: phoneHeight },
        isMobile: true,
        hasTouch: true,
        locale: 'hu-HU',
        ...options,
    });
    const errors = keepErrors(page);
    await visit(page, search);
    return { page, errors };
}

async function visit(page, search) {
    await page.goto(`${site.origin}/index.html${search}`);
    await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
    // The reading worker's answer, once the view's region is no longer busy.
    await answered(page);
}

function query(words, language) {
    return `?q=${encodeURIComponent(words)}&lang=${language}`;
}

// What overflows: the page's width, and each element of the view with text of its own whose
// content runs out of its box or whose lines leave the screen. Text hidden for the eye but kept
// for screen readers (in a box of a pixel) is no text on the screen.
function overflows(page) {
    return page.evaluate(() => {
        const view = document.getElementById('markings');
        const hiddenForTheEye = (element) => {
            for (let at = element; at && at !== view; at = at.parentElement) {
                const box = at.getBoundingClientRect();
                if (box.width <= 1 && box.height <= 1) return true;
            }
            return false;
        };
        const faults = [];
        for (const element of view.querySelectorAll('*')) {
            const ownText = [...element.childNodes].some(
                (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '',
            );
            if (!ownText || element.closest('svg') || hiddenForTheEye(element)) continue;
            const label = `${element.tagName.toLowerCase()}.${element.className} "${element.textContent.slice(0, 40)}"`;
            if (getComputedStyle(element).display !== 'inline' && element.scrollWidth > element.clientWidth)
                faults.push(`${label}: its text is ${element.scrollWidth} px in ${element.clientWidth}`);
            for (const line of element.getClientRects()) {
                if (line.width > 0 && (line.left < -0.5 || line.right > innerWidth + 0.5)) {
                    faults.push(`${label}: a line from ${line.left.toFixed(1)} to ${line.right.toFixed(1)} px`);
                    break;
                }
            }
        }
        return { pageWidth: document.documentElement.scrollWidth, screenWidth: innerWidth, faults };
    });
}

async function waitForAnswerInSight(page, what) {
    try {
        await page.waitForFunction(
            () => {
                const box = document.getElementById('answer').getBoundingClientRect();
                return box.height > 0 && box.top >= 0 && box.bottom <= innerHeight;
            },
            null,
            { timeout: 5000 },
        );
    } catch (error) {
        const box = await page.evaluate(() => document.getElementById('answer').getBoundingClientRect().toJSON());
        throw new Error(`${what}: the answer stays out of sight (${box.top} to ${box.bottom} px)`, { cause: error });
    }
}

// The awkward answers: long facts, legends of many colours, long listings, a long refusal, a
// printed code, encodings, in both languages; each as the address that opens it.
const awkward = ['hu', 'en'].flatMap((language) => [
    query('barna fekete fekete barna barna barna', language),
    query('vörös vörös fekete ezüst kék szürke', language),
    query('sárga ibolya fekete barna barna', language),
    query('barna fekete fekete barna arany', language),
    query('barna/vörös fekete fekete barna barna', language),
    query('barna/vörös/narancs/sárga/zöld/kék/ibolya/szürke/fehér fekete fekete barna barna', language),
    query('barna/vörös ? ? arany', language),
    query('? ? ? ? ?', language),
    query('arany vörös ibolya sárga', language),
    query('sárgás ibolya vörös arany', language),
    query('fekete vörös - - -', language),
    query('01C', language),
    query('4K7J', language),
    `?encode=4k7&tolerance=1&bands=5&lang=${language}`,
    `?encode=10k&tolerance=0.1&tempco=25&bands=6&lang=${language}`,
    `?encode=4k7&bands=5&lang=${language}`,
]);

// Picks by real taps: the band count, then each band's colour ("több szín" first for a/b).
async function tapBands(page, captions, language = 'hu', afterEach = async () => {}) {
    const group = (band) =>
        page.getByRole('group', { name: new RegExp(language === 'hu' ? `^${band}\\. sáv` : `^Band ${band}:`) });
    await page
        .getByRole('group', { name: language === 'hu' ? 'Sávok száma' : 'Number of bands' })
        .getByRole('radio', { name: String(captions.length) })
        .tap();
    for (const [index, caption] of captions.entries()) {
        const alternatives = caption.split('/');
        if (alternatives.length > 1)
            await group(index + 1)
                .getByRole('button')
                .tap();
        for (const alternative of alternatives)
            await group(index + 1)
                .getByRole(alternatives.length > 1 ? 'checkbox' : 'radio', { name: alternative, exact: true })
                .tap();
        await afterEach(index);
    }
}

// The chart's rows as the page shows them: each row's header (the caption) and its cells.
function chartRows(page) {
    return page.evaluate(() =>
        [...document.querySelectorAll('#markings .chartTable tr')].map((row) =>
            [...row.children].map((cell) => cell.textContent),
        ),
    );
}

describe('the markings view on a phone', () => {
    test('at 320, 360 and 412 px nothing is wider than the screen or runs out of its box', async () => {
        for (const width of widths) {
            const { page, errors } = await openPhone('', width);
            for (const search of ['', ...awkward]) {
                await visit(page, search);
                const found = await overflows(page);
                const line = `${width} px, ${decodeURIComponent(search)}`;
                assert.ok(found.pageWidth <= found.screenWidth, `${line}: the page is ${found.pageWidth} px wide`);
                assert.deepEqual(found.faults, [], line);
            }
            assert.deepEqual(errors, [], `${width} px`);
            await page.close();
        }
    });

    test("the window's texts keep each box's spaces and break only between boxes", async () => {
        const { page } = await openPhone(query('sárga ibolya fekete barna barna', 'hu'), 320);
        const texts = await page.evaluate(() => {
            const window = document.querySelector('#details .window');
            return {
                text: window.textContent,
                boxes: [...window.querySelectorAll('.box')].map((box) => ({
                    text: box.textContent,
                    lines: box.getClientRects().length,
                    whiteSpace: getComputedStyle(box).whiteSpace,
                })),
            };
        });
        assert.equal(texts.text, '  4.700 kOhm,  1    %');
        assert.deepEqual(
            texts.boxes.map((box) => box.text),
            ['  4.700', 'kOhm', ' 1    %'],
        );
        for (const box of texts.boxes) {
            assert.equal(box.whiteSpace, 'pre', box.text);
            assert.equal(box.lines, 1, `"${box.text}" on one line`);
        }
        await page.close();
    });

    test('the last band tapped brings the answer into sight; the others leave the page where it is', async () => {
        for (const [language, captions] of [
            ['hu', ['Sárga', 'Ibolya', 'Vörös', 'Arany']],
            ['en', ['Barna', 'Fekete', 'Fekete', 'Barna', 'Barna', 'Barna']],
            ['hu', ['Barna/Vörös', 'Fekete', 'Fekete', 'Barna', 'Barna']],
        ]) {
            const { page, errors } = await openPhone(`?lang=${language}`, 360);
            const line = `${language}: ${captions.join(' ')}`;
            await tapBands(page, captions, language, async (index) => {
                if (index === captions.length - 1) return;
                // A chip that leaves a band missing: the page stays with the pickers.
                const before = await page.evaluate(() => scrollY);
                await page.waitForTimeout(300);
                assert.equal(await page.evaluate(() => scrollY), before, `${line}: moved at band ${index + 1}`);
                const focused = await page.evaluate(() => {
                    const box = document.activeElement.getBoundingClientRect();
                    return box.top >= 0 && box.bottom <= innerHeight;
                });
                assert.ok(focused, `${line}: the chip of band ${index + 1} left the screen`);
            });
            await waitForAnswerInSight(page, line);
            await answered(page);
            assert.doesNotMatch(await page.textContent('#answer'), /^(Válasszon|Pick)/, line);
            assert.deepEqual(errors, [], line);
            await page.close();
        }
    });

    test('without motion the answer is there at once', async () => {
        const { page } = await openPhone('', 320, { reducedMotion: 'reduce' });
        await tapBands(page, ['Sárga', 'Ibolya', 'Vörös']);
        // Once the reading worker's answer is shown, in sight in the next frame: no smooth scroll.
        await answered(page);
        assert.equal(
            await page.evaluate(
                () =>
                    new Promise((resolve) =>
                        requestAnimationFrame(() => {
                            const box = document.getElementById('answer').getBoundingClientRect();
                            resolve(box.top >= 0 && box.bottom <= innerHeight);
                        }),
                    ),
            ),
            true,
        );
        await page.close();
    });

    test('a ?q= or ?encode= link opens with its answer in sight, unless the user has scrolled away', async () => {
        for (const search of [
            query('472', 'hu'),
            query('barna fekete fekete barna barna barna', 'en'),
            '?encode=4k7&tolerance=1&bands=5',
        ]) {
            const { page } = await openPhone(search, 360);
            await waitForAnswerInSight(page, search);
            await page.close();
        }
        // Scrolled a little before the view was ready: the page stays there.
        const page = await site.browser.newPage({
            viewport: { width: 360, height: phoneHeight },
            isMobile: true,
            hasTouch: true,
        });
        // Once the markings view is drawn (a frame after the window), before it is ready.
        await page.addInitScript(() => {
            const scrollOnceShown = () => {
                const view = document.getElementById('markings');
                if (view && getComputedStyle(view).display !== 'none' && !view.dataset.ready) scrollTo(0, 40);
                else if (!view?.dataset.ready) requestAnimationFrame(scrollOnceShown);
            };
            requestAnimationFrame(scrollOnceShown);
        });
        await visit(page, query('472', 'hu'));
        await page.waitForTimeout(600);
        assert.equal(await page.evaluate(() => scrollY), 40, 'the page was moved after the user');
        await page.close();
    });

    test('the drawing is heard once: its legend, not the picture too', async () => {
        const { page } = await openPhone(query('sárga ibolya fekete barna barna', 'hu'), 360);
        const session = await page.context().newCDPSession(page);
        await session.send('Accessibility.enable');
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const names = nodes
            .filter((node) => !node.ignored && node.role?.value !== 'InlineTextBox')
            .map((node) => node.name?.value ?? '');
        const title = await page.textContent('#resistorTitle');
        assert.match(title, /^Ellenállás 5 sávval: /);
        assert.equal(names.filter((name) => name.includes('Ellenállás 5 sávval')).length, 0, "the picture's name");
        assert.equal(await page.locator('#markings').getByRole('img').count(), 0, 'no picture in the tree');
        assert.equal(names.filter((name) => name === '1. sáv (1. számjegy):').length, 1, 'the legend, once');
        assert.equal(
            await page.getByRole('listitem').filter({ hasText: '4. sáv (szorzó):' }).textContent(),
            '4. sáv (szorzó):Barna',
        );
        await page.close();
    });

    test('encoding five bands without a tolerance asks for it, in either language', async () => {
        for (const [language, asked] of [
            ['hu', '5 sávos jelöléshez tűrés kell: adja meg azt is.'],
            ['en', 'A marking of 5 bands needs a tolerance: type one too.'],
        ]) {
            const { page } = await openPhone(`?lang=${language}`, 360);
            assert.equal(await page.inputValue('#encodeBands'), '5', 'five bands by default');
            await page.fill('#encodeValue', '4k7');
            await page.tap('#encodeForm button');
            assert.equal(await page.textContent('#answer'), asked, language);
            assert.equal(await page.locator('#resistorBands .band').count(), 0, `${language}: no colours drawn`);
            await waitForAnswerInSight(page, language);
            await page.fill('#encodeTolerance', '1');
            await page.tap('#encodeForm button');
            assert.match(await page.textContent('#answer'), /Sárga Ibolya Fekete Barna Barna$/, language);
            await page.close();
        }
    });

    test('the placeholders are examples, set apart from typed text', async () => {
        const { page } = await openPhone('?lang=en', 360);
        const fields = await page.evaluate(() =>
            ['encodeValue', 'encodeTolerance', 'encodeTempco'].map((id) => {
                const field = document.getElementById(id);
                const hint = getComputedStyle(field, '::placeholder');
                return {
                    placeholder: field.placeholder,
                    hintStyle: hint.fontStyle,
                    hintColour: hint.color,
                    textColour: getComputedStyle(field).color,
                };
            }),
        );
        for (const field of fields) {
            assert.match(field.placeholder, /^e\.g\. /, field.placeholder);
            assert.notEqual(
                field.hintStyle === 'normal' && field.hintColour === field.textColour,
                true,
                `${field.placeholder} looks like typed text`,
            );
        }
        await page.close();
    });

    test('the address and the pickers follow an encoding, and the address opens it again', async () => {
        const { page, errors } = await openPhone('', 412);
        const checked = () =>
            page.evaluate(() => ({
                count: document.querySelector('#bandCounts input:checked')?.value ?? null,
                bands: [...document.querySelectorAll('#pickers fieldset')].map((band) =>
                    [...band.querySelectorAll('input:checked')].map((input) => input.value).join('/'),
                ),
            }));
        const address = () => Object.fromEntries(new URL(page.url()).searchParams);
        // Bands, value, tolerance, temperature coefficient; the address's parameters, the pickers.
        const cases = [
            [
                '5',
                '4k7',
                '1',
                '',
                { encode: '4k7', tolerance: '1', bands: '5' },
                ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna'],
            ],
            ['4', 'R47', '5', '', { encode: 'R47', tolerance: '5', bands: '4' }, ['Sárga', 'Ibolya', 'Ezüst', 'Arany']],
            [
                '6',
                '10k',
                '0.1',
                '25',
                { encode: '10k', tolerance: '0.1', tempco: '25', bands: '6' },
                ['Barna', 'Fekete', 'Fekete', 'Vörös', 'Ibolya', 'Sárga'],
            ],
            ['3', '4k71', '', '', { encode: '4k71', bands: '3' }, ['', '', '']],
        ];
        for (const [bands, value, tolerance, tempco, parameters, picked] of cases) {
            await page.selectOption('#encodeBands', bands);
            await page.fill('#encodeValue', value);
            if (await page.isEnabled('#encodeTolerance')) await page.fill('#encodeTolerance', tolerance);
            if (await page.isEnabled('#encodeTempco')) await page.fill('#encodeTempco', tempco);
            await page.tap('#encodeForm button');
            const answer = await page.textContent('#answer');
            const line = `${bands} bands: ${value} ${tolerance} ${tempco}`;
            assert.deepEqual(address(), parameters, `${line}: the address`);
            assert.deepEqual(await checked(), { count: String(picked.length), bands: picked }, `${line}: the pickers`);
            // The address opens the same answer, fields and pickers.
            await page.reload();
            await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached' });
            assert.equal(await page.textContent('#answer'), answer, `${line}: opened again`);
            assert.deepEqual(await checked(), { count: String(picked.length), bands: picked }, `${line}: opened again`);
            assert.deepEqual(
                [await page.inputValue('#encodeBands'), await page.inputValue('#encodeValue')],
                [bands, value],
                `${line}: the fields`,
            );
        }
        // A reading afterwards is ?q= again, and the encoding's parameters are gone.
        await page.fill('#typed', '472');
        await page.tap('#typeForm button');
        assert.deepEqual(address(), { q: '472' });
        // The code drawn with four bands, its usual 5 % among them.
        assert.deepEqual(
            await checked(),
            { count: '4', bands: ['Sárga', 'Ibolya', 'Vörös', 'Arany'] },
            "the code's bands",
        );
        await tapBands(page, ['Barna', 'Fekete', 'Vörös', 'Arany']);
        assert.deepEqual(address(), { q: 'Barna Fekete Vörös Arany' });
        // The language's link keeps an encoding.
        await visit(page, '?encode=2.2M&tolerance=0,25&bands=5');
        assert.match(
            await page.getByRole('link', { name: 'English' }).getAttribute('href'),
            /encode=2.2M&tolerance=0%2C25&bands=5&lang=en$/,
        );
        await page.getByRole('link', { name: 'English' }).tap();
        assert.equal(
            await page.textContent('#answer'),
            'Colours with 5 bands (2.2M 0,25): Vörös Vörös Fekete Sárga Kék',
        );
        assert.deepEqual(address(), { encode: '2.2M', tolerance: '0,25', bands: '5', lang: 'en' });
        assert.deepEqual(errors, []);
        await page.close();
    });

    test("the colour chart holds the IEC 60062 code, in the page's language, as a table", async () => {
        // A few colours' digit, multiplier, tolerance and temperature coefficient, written out
        // here from the standard.
        const expected = {
            hu: [
                ['Szín', 'Számjegy', 'Szorzó', 'Tűrés', 'Hőfoktényező'],
                ['Fekete', '0', '×1 Ω', '–', '250 ppm/K'],
                ['Vörös', '2', '×100 Ω', '2 %', '50 ppm/K'],
                ['Zöld', '5', '×100 kΩ', '0,5 %', '20 ppm/K'],
                ['Ibolya', '7', '×10 MΩ', '0,1 %', '5 ppm/K'],
                ['Ezüst', '–', '×0,01 Ω', '10 %', '–'],
                ['Rózsaszín', '–', '×0,001 Ω', '–', '–'],
            ],
            en: [
                ['Colour', 'Digit', 'Multiplier', 'Tolerance', 'Temperature coefficient'],
                ['Barna', '1', '×10 Ω', '1 %', '100 ppm/K'],
                ['Sárga', '4', '×10 kΩ', '0.02 %', '25 ppm/K'],
                ['Szürke', '8', '×100 MΩ', '0.01 %', '1 ppm/K'],
                ['Fehér', '9', '×1 GΩ', '–', '–'],
                ['Arany', '–', '×0.1 Ω', '5 %', '–'],
            ],
        };
        for (const width of [320, 1000]) {
            for (const language of ['hu', 'en']) {
                const { page } = await openPhone(`?lang=${language}`, width);
                const line = `${language} at ${width} px`;
                const [headings, ...rows] = expected[language];
                const shown = await chartRows(page);
                assert.equal(shown.length, 14, `${line}: a heading row and 13 colours`);
                assert.deepEqual(shown[0], headings, line);
                assert.equal(new Set(shown.slice(1).map((row) => row[0])).size, 13, `${line}: each colour once`);
                for (const row of rows)
                    assert.deepEqual(
                        shown.find((cells) => cells[0] === row[0]),
                        row,
                        `${line}: ${row[0]}`,
                    );
                // A table to a screen reader in either layout: named, its headers and cells.
                const table = page.getByRole('table', { name: language === 'hu' ? 'Színtáblázat' : 'Colour chart' });
                assert.equal(await table.getByRole('row').count(), 14, line);
                assert.equal(await table.getByRole('columnheader').count(), 5, line);
                assert.equal(await table.getByRole('rowheader').count(), 13, line);
                assert.equal(await table.getByRole('cell').count(), 52, line);
                assert.equal(
                    await page
                        .getByRole('heading', { name: language === 'hu' ? 'Színtáblázat' : 'Colour chart' })
                        .count(),
                    1,
                );
                // Each colour beside a swatch of its own, the chart last in the view.
                const swatches = await page.evaluate(() =>
                    [...document.querySelectorAll('#markings .chartTable tbody th .swatch')].map(
                        (swatch) => getComputedStyle(swatch).backgroundColor,
                    ),
                );
                assert.equal(new Set(swatches).size, 13, `${line}: ${swatches}`);
                assert.equal(
                    await page.evaluate(() =>
                        document.getElementById('markings').lastElementChild.classList.contains('chart'),
                    ),
                    true,
                );
                await page.close();
            }
        }
    });

    test('pictures at 320 and 360 px: six bands, look-alikes, the chart', async () => {
        if (!screenshotDir) return;
        for (const width of [320, 360]) {
            const { page } = await openPhone(query('vörös vörös fekete ezüst kék szürke', 'hu'), width);
            await page.locator('#markings .drawing').evaluate((element) => element.scrollIntoView());
            await page.screenshot({ path: path.join(screenshotDir, `phone-${width}-six-bands.png`) });
            await visit(page, query('barna/vörös/narancs fekete fekete barna barna', 'en'));
            await page.locator('#markings .drawing').evaluate((element) => element.scrollIntoView());
            await page.screenshot({ path: path.join(screenshotDir, `phone-${width}-look-alikes.png`) });
            await page
                .locator('#markings .chart')
                .screenshot({ path: path.join(screenshotDir, `phone-${width}-chart.png`) });
            await page.close();
        }
    });
});
