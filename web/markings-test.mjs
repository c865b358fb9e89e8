// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view (build/web/site, under the window view) in headless Chromium, against the
// native szinkod as a process: ?q= readings, bands picked by real clicks and taps, typed words
// and codes, encoding, hostile queries, the keyboard, contrast and a phone's screen, on a local
// server (test-browser.mjs).
//
// Usage: node markings-test.mjs SITE_DIR NATIVE_SZINKOD [SCREENSHOT_PNG]
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { siteUnderTest } from './test-browser.mjs';

const [siteDir, nativeSzinkod, screenshot] = process.argv.slice(2);
if (!nativeSzinkod) {
    console.error('usage: node markings-test.mjs SITE_DIR NATIVE_SZINKOD [SCREENSHOT_PNG]');
    process.exit(2);
}

const site = siteUnderTest(siteDir);

// The native szinkod on these arguments: its status, and its JSON or its reason.
function native(args) {
    const ran = spawnSync(nativeSzinkod, args, { encoding: 'utf8' });
    return {
        status: ran.status,
        json: ran.status === 0 ? JSON.parse(ran.stdout) : null,
        reason: ran.stderr.trim().replace(/^szinkod: /, ''),
    };
}

// Digits as the view groups them (with a space of some width), for comparing numbers.
function bare(text) {
    return text.replace(/\s/g, '');
}

// A fresh page on the view; `search` is the address's query as it is sent, already escaped.
// Every request off the site, console error, page error and dialog is kept.
async function openView(search = '', viewport = { width: 1000, height: 900 }, device = {}) {
    const page = await site.browser.newPage({ viewport, ...device });
    const seen = { offSite: [], errors: [], dialogs: [] };
    page.on('request', (request) => {
        if (!request.url().startsWith(`${site.origin}/`))
            seen.offSite.push(request.url());
    });
    page.on('console', (message) => {
        if (message.type() === 'error')
            seen.errors.push(message.text());
    });
    page.on('pageerror', (error) => seen.errors.push(error.message));
    page.on('dialog', (dialog) => {
        seen.dialogs.push(dialog.message());
        dialog.dismiss();
    });
    await visit(page, seen, search);
    return { page, seen };
}

// The page on the view anew, with this query.
async function visit(page, seen, search) {
    await page.goto(`${site.origin}/index.html${search}`);
    try {
        await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
    } catch (error) {
        throw new Error(`the markings view did not start: ${seen.errors.join('; ')}`, { cause: error });
    }
}

function query(words) {
    return `?q=${encodeURIComponent(words)}`;
}

// What the view shows: the answer, its English part, the facts, the drawn bands, the legend.
function shown(page) {
    return page.evaluate(() => {
        const answer = document.getElementById('answer');
        const facts = {};
        for (const term of document.querySelectorAll('#details dt'))
            facts[term.textContent] = (facts[term.textContent] ?? []).concat(term.nextElementSibling.textContent);
        return {
            answer: answer.textContent,
            english: answer.querySelector('[lang="en"]')?.textContent ?? null,
            facts,
            candidates: [...document.querySelectorAll('#details .candidate')].map((item) => item.textContent),
            bands: [...document.querySelectorAll('#resistorBands .band')].map((band) => band.dataset.colour),
            legend: document.getElementById('legend').textContent,
            typed: document.getElementById('typed').value,
        };
    });
}

// The radio (or checkbox) of this caption in band `band`'s group, found by their accessible names.
function choiceOf(page, band, caption) {
    const name = caption === '?' ? 'nem tudom (?)' : caption;
    const group = page.getByRole('group', { name: new RegExp(`^${band}\\. sáv`) });
    return group.getByRole('radio', { name, exact: true }).or(group.getByRole('checkbox', { name, exact: true }));
}

function countOf(page, count) {
    return page.getByRole('group', { name: 'Sávok száma' }).getByRole('radio', { name: String(count) });
}

// Picks each band's caption; for alternatives (a/b), "több szín" first, then each of them.
async function pickBands(page, captions, how = 'click') {
    await countOf(page, captions.length)[how]();
    for (const [index, caption] of captions.entries()) {
        const alternatives = caption.split('/');
        if (alternatives.length > 1)
            await page.getByRole('button', { name: `${index + 1}. sáv: több szín` })[how]();
        for (const alternative of alternatives)
            await choiceOf(page, index + 1, alternative)[how]();
    }
}

// Checks that the view shows szinkod's reading of `words` as the native szinkod gives it.
function assertReading(view, words) {
    const reference = native(['--json', '--', ...words]);
    const line = `szinkod --json -- ${words.join(' ')}`;
    if (reference.status !== 0) {
        assert.equal(view.english, reference.reason, `${line}: the reason`);
        assert.match(view.answer, /^A szinkod ezt nem olvassa: /, line);
        return;
    }
    const json = reference.json;
    if ('code' in json) {
        for (const reading of json.readings)
            assert.ok(view.answer.includes(reading.iec), `${line}: ${reading.iec} in "${view.answer}"`);
        assert.deepEqual(view.facts['IEC-kód'], json.readings.map((reading) => reading.iec), line);
        return;
    }
    if ('readings' in json) {
        assert.ok(bare(view.answer).startsWith(`${json.count}lehetséges`), `${line}: ${json.count} in "${view.answer}"`);
        assert.ok(bare(view.answer).includes(`ebből${json.standardCount}`), `${line}: ${json.standardCount} standard`);
        assert.equal(view.candidates.length, json.listed, `${line}: the listed readings`);
        json.readings.forEach((reading, index) => {
            assert.ok(view.candidates[index].includes(reading.colours.join(' ')), `${line}: reading ${index + 1}`);
            assert.equal(view.candidates[index].includes('a másik végéről'), reading.reversed, `${line}: ${index + 1}`);
            if (reading.iec)
                assert.ok(view.candidates[index].includes(reading.iec), `${line}: reading ${index + 1}'s iec`);
        });
        return;
    }
    assert.deepEqual(view.bands, json.colours.map((caption) => caption ?? ''), `${line}: the drawing`);
    if (json.ohms !== null) {
        const ohms = `${String(json.ohms).replace('.', ',')}Ω`;
        assert.ok(bare(view.facts['Érték'][0]).includes(ohms), `${line}: ${ohms} in "${view.facts['Érték']}"`);
    }
    if (json.iec !== null)
        assert.ok(view.answer.includes(json.iec), `${line}: ${json.iec} in "${view.answer}"`);
    else
        assert.match(view.answer, /^Hiányos olvasat/, line);
    assert.equal(view.answer.includes('a másik végéről'), json.fromOtherEnd, `${line}: from the other end`);
    const reversed = view.facts['A másik végéről']?.[0] ?? '';
    if (json.reversed.valid) {
        assert.ok(reversed.includes(json.reversed.colours.join(' ')), `${line}: reversed "${reversed}"`);
        assert.ok(reversed.includes(json.reversed.iec), `${line}: reversed iec in "${reversed}"`);
    } else {
        assert.ok(reversed.endsWith(json.reversed.reason), `${line}: why not reversed, "${reversed}"`);
    }
    if (json.series)
        assert.ok(view.facts['Szabványsor'][0].startsWith(json.series.name), `${line}: the series`);
}

// Queries as a link carries them, the way szinkod takes band words and codes.
const readingQueries = [
    'sárga ibolya vörös arany',
    'arany vörös ibolya sárga',
    'barna fekete fekete barna',
    'sárga ibolya fekete barna barna',
    'brown black black brown brown brown',
    'vörös vörös rózsaszín',
    'barna fekete - - barna',
    '4K7J',
    '472',
    '01C',
    '4R7',
    '10R',
    '0',
    '4702',
    'sárga ibolya ? arany',
    'barna/vörös fekete fekete barna barna',
    '? ? ? ? ?',
    'fekete vörös - - -',
    'fehér fehér fehér fehér',
    'sárgás ibolya vörös arany',
    '-',
];

describe('the markings view', () => {
    test('?q= shows szinkod\'s reading as the native szinkod gives it', async () => {
        const { page, seen } = await openView();
        for (const words of readingQueries) {
            await visit(page, seen, query(words));
            const view = await shown(page);
            assertReading(view, words.split(' '));
            assert.equal(view.typed, words, 'the query in the box');
            assert.deepEqual(seen.errors, [], words);
        }
        await page.close();
    });

    test('values and ranges are written as Hungarian writes them, with their prefix', async () => {
        // Worked out by hand from the colour code, not from the page.
        const cases = [
            ['sárga ibolya vörös arany', '4,7 kΩ (4700 Ω)', '4,465 – 4,935 kΩ'],
            ['vörös vörös rózsaszín', '0,022 Ω', '0,0176 – 0,0264 Ω'],
            ['fehér fehér fehér ezüst', '99 GΩ (99 000 000 000 Ω)', '89,1 – 108,9 GΩ'],
            ['barna fekete fekete barna barna', '1 kΩ (1000 Ω)', '0,99 – 1,01 kΩ'],
            ['01C', '10 kΩ (10 000 Ω)', null],
            ['4R7', '4,7 Ω', null],
        ];
        const { page, seen } = await openView();
        for (const [words, value, range] of cases) {
            await visit(page, seen, query(words));
            const { facts } = await shown(page);
            // Intl groups digits with a space of its own width.
            const plain = (texts) => texts?.map((text) => text.replace(/\s/g, ' '));
            assert.deepEqual(plain(facts['Érték']), [value], words);
            if (range !== null)
                assert.deepEqual(plain(facts['Tartomány']), [range], words);
        }
        await page.close();
    });

    test('another band count reads the picks it keeps again', async () => {
        const { page } = await openView(query('sárga ibolya fekete barna barna'));
        await countOf(page, 4).click();
        const four = native(['--json', '--', 'Sárga', 'Ibolya', 'Fekete', 'Barna']).json;
        let view = await shown(page);
        assert.deepEqual(view.bands, ['Sárga', 'Ibolya', 'Fekete', 'Barna']);
        assert.ok(view.answer.startsWith(four.iec), `${four.iec} in "${view.answer}"`);
        assert.equal(view.typed, 'Sárga Ibolya Fekete Barna');
        await countOf(page, 6).click();
        view = await shown(page);
        assert.equal(view.answer, 'Válasszon színt a(z) 5., 6. sávnak is.');
        assert.deepEqual(view.facts, {}, 'no reading of the other count is left');
        await page.close();
    });

    test('a listing longer than szinkod lists draws each band as its word names it', async () => {
        const words = 'barna/vörös ? ? arany';
        const reference = native(['--json', '--', ...words.split(' ')]).json;
        assert.ok(reference.listed < reference.count, 'szinkod lists only the first readings');
        const { page } = await openView(query(words));
        assert.deepEqual((await shown(page)).bands, ['Barna/Vörös', '?', '?', 'Arany']);
        await page.close();
    });

    test('an empty or absent query leaves the view ready for input', async () => {
        const { page, seen } = await openView();
        for (const search of ['', '?q=', '?q=%20%20', '?other=1']) {
            await visit(page, seen, search);
            const view = await shown(page);
            assert.equal(view.answer, '', search);
            assert.equal(view.typed.trim(), '', search);
            assert.deepEqual(view.bands, ['', '', '', ''], `${search}: four empty bands to pick`);
            assert.equal(await page.getByRole('radio', { name: 'Sárga' }).count(), 4, `${search}: pickers`);
            assert.deepEqual(seen.errors, [], search);
        }
        await page.close();
    });

    test('the page is the site\'s own and its answer a live region, after the window', async () => {
        const { page, seen } = await openView(query('4K7J'));
        const order = await page.evaluate(() => {
            const form = document.getElementById('Form1');
            const view = document.getElementById('markings');
            const answer = document.getElementById('answer');
            return {
                after: Boolean(form.compareDocumentPosition(view) & Node.DOCUMENT_POSITION_FOLLOWING),
                live: answer.getAttribute('role') === 'status' || answer.getAttribute('aria-live') === 'polite',
            };
        });
        assert.deepEqual(order, { after: true, live: true });
        for (let step = 0; step < 70; ++step)
            await page.keyboard.press('Tab');
        assert.match(await page.evaluate(() => document.activeElement.id), /^(Button|Edit)\d+$/, 'the 70th');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.getElementById('markings').contains(document.activeElement)),
            true, 'the 71st stop is in the view');
        assert.deepEqual(seen.offSite, []);
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test('bands picked by clicks give szinkod\'s reading', async () => {
        const picks = [
            ['Sárga', 'Ibolya', 'Vörös', 'Arany'],
            ['Barna', 'Fekete', 'Rózsaszín'],
            ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna'],
            ['Vörös', 'Vörös', 'Fekete', 'Ezüst', 'Kék', 'Szürke'],
            ['Sárga', 'Ibolya', '?', 'Arany'],
            ['Barna/Vörös', 'Fekete', 'Fekete', 'Barna', 'Barna'],
            ['Sárga', 'Ibolya/Szürke', 'Vörös/Narancs/Sárga', 'Arany'],
        ];
        const { page, seen } = await openView();
        for (const captions of picks) {
            await visit(page, seen, '');
            await pickBands(page, captions);
            const view = await shown(page);
            assertReading(view, captions);
            assert.equal(view.typed, captions.join(' '), 'the picks as words');
            assert.equal(new URL(page.url()).searchParams.get('q'), captions.join(' '), 'the address links to it');
            if (!captions.some((caption) => /[?/]/.test(caption))) {
                for (const [index, caption] of captions.entries())
                    assert.ok(view.legend.includes(`${index + 1}. sáv`) && view.legend.includes(caption), caption);
            }
            assert.deepEqual(seen.errors, []);
        }
        await page.close();
    });

    test('"több szín" lets a band take several colours; ? stands alone; back to one keeps the first', async () => {
        const { page } = await openView();
        const several = page.getByRole('button', { name: '1. sáv: több szín' });
        const checked = () => page.evaluate(() => [...document.querySelectorAll('#pickers fieldset:first-of-type input')]
            .filter((input) => input.checked).map((input) => input.value));
        assert.equal(await several.getAttribute('aria-pressed'), 'false');
        await several.click();
        assert.equal(await several.getAttribute('aria-pressed'), 'true');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'több szín', 'focus stays');
        const steps = [['Barna', ['Barna']], ['Vörös', ['Barna', 'Vörös']], ['?', ['?']], ['Narancs', ['Narancs']],
            ['Kék', ['Narancs', 'Kék']]];
        for (const [caption, expected] of steps) {
            await choiceOf(page, 1, caption).click();
            assert.deepEqual(await checked(), expected, `after ${caption}`);
        }
        await several.click();
        assert.deepEqual(await checked(), ['Narancs'], 'one colour again');
        assert.equal(await choiceOf(page, 1, 'Kék').getAttribute('type'), 'radio');
        await page.close();
    });

    test('Sárga Ibolya Vörös Arany reads 4K7J, the tolerance band drawn apart', async () => {
        const { page } = await openView();
        for (const [index, caption] of ['Sárga', 'Ibolya', 'Vörös'].entries())
            await choiceOf(page, index + 1, caption).click();
        assert.match((await shown(page)).answer, /4\. sáv/, 'band 4 is still to pick');
        await choiceOf(page, 4, 'Arany').click();
        assert.match((await shown(page)).answer, /^4K7J/);
        const { gaps, fills } = await page.evaluate(() => {
            const bands = [...document.querySelectorAll('#resistorBands .band')].map((band) => band.getBBox());
            return {
                gaps: bands.slice(1).map((band, index) => band.x - bands[index].x),
                fills: [...document.querySelectorAll('#resistorBands .band')].map((band) => getComputedStyle(band).fill),
            };
        });
        assert.ok(gaps[2] > 1.5 * Math.max(gaps[0], gaps[1]), `the gaps between the bands: ${gaps}`);
        assert.equal(new Set(fills).size, 4, `four colours drawn: ${fills}`);
        if (screenshot)
            await page.locator('#markings').screenshot({ path: screenshot });
        await page.close();
    });

    test('every colour the pickers offer has its own swatch', async () => {
        const { page } = await openView();
        for (const count of ['3', '6']) {
            await countOf(page, count).click();
            const swatches = await page.evaluate(() => [...document.querySelectorAll('#pickers .chip')].map((chip) => ({
                name: chip.querySelector('.name').textContent,
                colour: getComputedStyle(chip.querySelector('.swatch')).backgroundColor,
            })));
            const byName = new Map();
            for (const { name, colour } of swatches) {
                if (name.includes('?'))
                    continue;
                assert.ok(colour !== 'rgba(0, 0, 0, 0)', `${name} has no swatch`);
                byName.set(name, colour);
            }
            assert.equal(new Set(byName.values()).size, byName.size, `one shade a colour: ${[...byName]}`);
        }
        await page.close();
    });

    test('typed band words and printed codes are read, and set the pickers', async () => {
        const cases = [
            ['4K7J', null],
            ['sarga ibolya voros arany', ['Sárga', 'Ibolya', 'Vörös', 'Arany']],
            ['yellow violet black brown brown', ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna']],
            ['R47', null],
            ['barna/vörös fekete fekete barna barna', null],
        ];
        const { page, seen } = await openView();
        for (const [words, picked] of cases) {
            await page.fill('#typed', words);
            await page.press('#typed', 'Enter');
            assertReading(await shown(page), words.split(' '));
            assert.equal(new URL(page.url()).searchParams.get('q'), words);
            if (picked) {
                for (const [index, caption] of picked.entries())
                    assert.equal(await choiceOf(page, index + 1, caption).isChecked(), true, `${words}: ${caption}`);
            }
        }
        await page.fill('#typed', '  ');
        await page.click('#typeForm button');
        assert.equal((await shown(page)).answer, '', 'nothing typed, nothing read');
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test('a value is encoded as szinkod encodes it', async () => {
        const cases = [
            ['5', '4k7', '1', ''],
            ['4', 'R47', '5', ''],
            ['6', '10k', '0.1', '25'],
            ['3', '4k7', '', ''],
            ['5', '2.2M', '0,25', ''],
            ['5', '4k7', '', ''],
            ['3', '4k71', '', ''],
            ['4', '4k7', '', ''],
            ['5', '-5', '1', ''],
        ];
        const { page, seen } = await openView();
        for (const [bands, value, tolerance, tempco] of cases) {
            await page.selectOption('#encodeBands', bands);
            await page.fill('#encodeValue', value);
            if (await page.isEnabled('#encodeTolerance'))
                await page.fill('#encodeTolerance', tolerance);
            if (await page.isEnabled('#encodeTempco'))
                await page.fill('#encodeTempco', tempco);
            await page.click('#encodeForm button');
            const words = [value, tolerance, tempco].filter((word) => word !== '');
            const reference = native(['--json', '--bands', bands, '--encode', '--', ...words]);
            const view = await shown(page);
            const line = `--bands ${bands} --encode ${words.join(' ')}`;
            const emptyField = tolerance === '' && bands !== '3' && bands !== '5';
            if (reference.status !== 0 && emptyField) {
                // szinkod's reason would speak of its command line; the page asks for the field.
                assert.equal(view.answer, 'Ezzel a sávszámmal ezt is meg kell adni: Tűrés (%).', line);
            } else if (reference.status !== 0) {
                assert.equal(view.english, reference.reason, line);
                assert.match(view.answer, /^Ez az érték így nem jelölhető: /, line);
            } else {
                assert.deepEqual(view.bands, reference.json.colours.map((caption) => caption ?? ''), line);
                assert.ok(view.answer.includes(reference.json.colours.map((caption) => caption ?? '-').join(' ')), line);
            }
        }
        assert.equal(await page.isEnabled('#encodeTolerance'), true, 'four bands take a tolerance');
        await page.selectOption('#encodeBands', '3');
        assert.equal(await page.isEnabled('#encodeTolerance'), false, 'three bands mark none');
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test('hostile queries are text: nothing injected, run or taken for an option', async () => {
        const long = 'barna '.repeat(600).trim();
        const hostile = [
            query('<img src=x onerror=alert(1)>'),
            query('"><script>alert(1)</script>'),
            query('<svg onload=alert(1)>'),
            query('--help'),
            query('--encode 1k'),
            query('--version'),
            query('--json --all ? ? ? ? ?'),
            '?q=%E0%A4%A',
            '?q=%',
            query(long),
            query('x'.repeat(6000)),
        ];
        const { page, seen } = await openView();
        for (const search of hostile) {
            await visit(page, seen, search);
            const words = await page.evaluate(() => new URLSearchParams(location.search).get('q'));
            const view = await shown(page);
            const label = search.slice(0, 60);
            assertReading(view, words.split(/\s+/).filter((word) => word !== ''));
            const injected = await page.evaluate(() => ({
                elements: document.querySelectorAll('#markings img, #markings script, body > img, body > script').length,
                svgs: document.querySelectorAll('svg').length,
                scripts: document.scripts.length,
            }));
            assert.deepEqual(injected, { elements: 0, svgs: 1, scripts: 1 }, label);
            assert.ok(!view.answer.includes('Usage'), `${label}: no help`);
            assert.deepEqual(seen.dialogs, [], label);
            assert.deepEqual(seen.errors, [], label);
        }
        await page.close();
    });

    test('the keyboard picks: Tab to a band, arrows through its colours', async () => {
        const { page } = await openView();
        await page.focus('#typed');
        await choiceOf(page, 1, 'Barna').focus();
        await page.keyboard.press('Space');
        await page.keyboard.press('ArrowRight');
        assert.equal(await choiceOf(page, 1, 'Vörös').isChecked(), true, 'an arrow picks the next colour');
        const outline = await page.evaluate(() => getComputedStyle(document.activeElement.closest('.chip')).outlineStyle);
        assert.notEqual(outline, 'none', 'the focused choice shows it');
        // Band 2: past its "több szín" to its first colour, Fekete.
        for (const key of ['Tab', 'Tab', 'Space'])
            await page.keyboard.press(key);
        // Band 3: "több szín" by Enter, then its first two colours, Ezüst and Arany.
        for (const key of ['Tab', 'Enter', 'Tab', 'Space', 'Tab', 'Space'])
            await page.keyboard.press(key);
        assert.equal(await choiceOf(page, 3, 'Arany').isChecked(), true, 'a second colour in band 3');
        await choiceOf(page, 4, 'Ezüst').focus();
        await page.keyboard.press('Space');
        assertReading(await shown(page), ['Vörös', 'Fekete', 'Ezüst/Arany', 'Ezüst']);
        await page.close();
    });

    test('every control has a name, and text keeps AA contrast on its background', async () => {
        const { page } = await openView(query('sárga ibolya fekete barna barna'));
        const report = await page.evaluate(() => {
            const view = document.getElementById('markings');
            const unnamed = [...view.querySelectorAll('input, select, button')].filter((control) => {
                const label = control.labels?.[0]?.textContent.trim() ?? '';
                return label === '' && !control.getAttribute('aria-label') && control.textContent.trim() === '';
            }).map((control) => control.outerHTML);
            const rgb = (text) => text.match(/[\d.]+/g).map(Number);
            const luminance = ([r, g, b]) => {
                const channel = (value) => {
                    const c = value / 255;
                    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
                };
                return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
            };
            const backgroundOf = (element) => {
                for (let at = element; at; at = at.parentElement) {
                    const colour = rgb(getComputedStyle(at).backgroundColor);
                    if (colour.length === 3 || colour[3] === 1)
                        return colour.slice(0, 3);
                }
                return [255, 255, 255];
            };
            const low = [];
            for (const node of view.querySelectorAll('*')) {
                const own = [...node.childNodes].some((child) => child.nodeType === 3 && child.textContent.trim());
                if (!own || node.closest('svg') || node.closest('.swatch') || node.disabled)
                    continue;
                const [a, b] = [luminance(rgb(getComputedStyle(node).color)), luminance(backgroundOf(node))];
                const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
                if (ratio < 4.5)
                    low.push(`${node.tagName} "${node.textContent.slice(0, 30)}": ${ratio.toFixed(2)}`);
            }
            return { unnamed, low, controls: view.querySelectorAll('input, select, button').length };
        });
        assert.deepEqual(report.unnamed, []);
        assert.deepEqual(report.low, []);
        assert.ok(report.controls > 40, `${report.controls} controls`);
        await page.close();
    });

    test('on a phone: nothing scrolls sideways, targets of a thumb\'s size, taps pick', async () => {
        const { page, seen } = await openView('', { width: 360, height: 740 }, { isMobile: true, hasTouch: true });
        for (const count of ['6', '4']) {
            await countOf(page, count).tap();
            const sizes = await page.evaluate(() => ({
                scrollWidth: document.documentElement.scrollWidth,
                targets: [...document.querySelectorAll('#markings .chip, #markings button, #markings input[type="text"], '
                    + '#markings select')].map((target) => {
                    const box = target.getBoundingClientRect();
                    return { name: target.textContent.trim() || target.id, left: box.left, right: box.right,
                        width: box.width, height: box.height };
                }),
            }));
            assert.ok(sizes.scrollWidth <= 360, `${count} bands: the page is ${sizes.scrollWidth} px wide`);
            for (const target of sizes.targets) {
                assert.ok(target.left >= 0 && target.right <= 360, `${target.name} across the screen's edge`);
                assert.ok(target.width >= 24 && target.height >= 24, `${target.name}: ${target.width} x ${target.height}`);
            }
        }
        await pickBands(page, ['Sárga', 'Ibolya', 'Vörös', 'Arany'], 'tap');
        assert.match((await shown(page)).answer, /^4K7J/);
        // The answer stands far above the form on a phone: reading typed words brings it in sight.
        await page.fill('#typed', '472');
        await page.tap('#typeForm button');
        await page.waitForFunction(() => {
            const top = document.getElementById('resistor').getBoundingClientRect().top;
            return top > -1 && top < innerHeight / 2;
        }, null, { timeout: 5000 });
        assert.match((await shown(page)).answer, /^4K7/);
        assert.deepEqual(seen.errors, []);
        if (screenshot)
            await page.screenshot({ path: screenshot.replace(/\.png$/, '-phone.png'), fullPage: true });
        await page.close();
    });
});
