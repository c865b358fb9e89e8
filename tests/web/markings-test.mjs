// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view (build/web/site, under the window view) in headless Chromium: its answers
// in Hungarian and in English against texts worked out by hand, and their ohms and colours
// against the native szinkod's JSON as a process; ?q= readings, bands picked by real clicks
// and taps, typed words and codes, encoding, the language and its switch, hostile queries, the
// keyboard, contrast and a phone's screen, on a local server (browser.mjs).
//
// Usage: node markings-test.mjs SITE_DIR NATIVE_SZINKOD [SCREENSHOT_PNG]
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { answered, keepErrors, siteUnderTest } from './browser.mjs';

const [siteDir, nativeSzinkod, screenshot] = process.argv.slice(2);
if (!nativeSzinkod) {
    console.error('usage: node markings-test.mjs SITE_DIR NATIVE_SZINKOD [SCREENSHOT_PNG]');
    process.exit(2);
}

const site = siteUnderTest(siteDir);

// The native szinkod's JSON of these arguments, or null where it refuses them.
function nativeJson(args) {
    const ran = spawnSync(nativeSzinkod, args, { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
    return ran.status === 0 ? JSON.parse(ran.stdout) : null;
}

// A fresh page on the view; `search` is the address's query as it is sent, already escaped.
// The browser prefers Hungarian unless `device` says otherwise. Every request off the site,
// console error, page error and dialog is kept.
async function openView(search = '', viewport = { width: 1000, height: 900 }, device = {}) {
    const page = await site.browser.newPage({ viewport, locale: 'hu-HU', ...device });
    const seen = { offSite: [], errors: [], dialogs: [] };
    page.on('request', (request) => {
        if (!request.url().startsWith(`${site.origin}/`)) seen.offSite.push(request.url());
    });
    keepErrors(page, seen.errors);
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

function query(words, language = null) {
    return `?q=${encodeURIComponent(words)}${language ? `&lang=${language}` : ''}`;
}

// What the view shows, once it has answered: the answer, the facts, the drawn bands, the legend,
// the language.
async function shown(page) {
    await answered(page);
    return page.evaluate(() => {
        const facts = {};
        for (const term of document.querySelectorAll('#details dt'))
            facts[term.textContent] = (facts[term.textContent] ?? []).concat(term.nextElementSibling.textContent);
        return {
            answer: document.getElementById('answer').textContent,
            facts,
            windowTexts: [...document.querySelectorAll('#details .window')].map((texts) => texts.textContent),
            candidates: [...document.querySelectorAll('#details .candidate')].map((item) => item.textContent),
            count: document.querySelector('#details .count')?.textContent ?? null,
            bands: [...document.querySelectorAll('#resistorBands .band')].map((band) => band.dataset.colour),
            legend: document.getElementById('legend').textContent,
            title: document.getElementById('resistorTitle').textContent,
            typed: document.getElementById('typed').value,
            language: document.documentElement.lang,
            heading: document.getElementById('markingsTitle').innerText,
        };
    });
}

// Every text of the view a user reads or hears, but the typed words.
function viewTexts(page) {
    return page.evaluate(() => {
        const view = document.getElementById('markings');
        const texts = [];
        const walker = document.createTreeWalker(view, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode())
            if (node.textContent.trim() !== '' && !node.parentElement.closest('[lang="en"], #resistorBands'))
                texts.push(node.textContent.trim());
        for (const element of view.querySelectorAll('[aria-label], [placeholder]'))
            texts.push(element.getAttribute('aria-label') ?? element.getAttribute('placeholder'));
        return texts;
    });
}

// English's little words, which no Hungarian sentence has.
const englishWords = /\b(the|is|not|of|to|and|or|band|bands|none|value|reading|see|help|from|with|colours?)\b/i;

// Whether a text speaks of szinkod's command line (an option, its name before a reason), the
// user's words quoted in it aside.
function assertNoCommandLine(text, line) {
    const own = text.replace(/„[^”]*”|'[^']*'/g, '');
    assert.doesNotMatch(own, /--[a-z]|szinkod:/, `${line}: "${text}"`);
}

// The group of band `band` in the view's language.
function bandGroup(page, band, language = 'hu') {
    const name = language === 'hu' ? `^${band}\\. sáv` : `^Band ${band}:`;
    return page.getByRole('group', { name: new RegExp(name) });
}

// The radio (or checkbox) of this caption in band `band`'s group, found by their accessible names.
function choiceOf(page, band, caption, language = 'hu') {
    const name = caption === '?' ? (language === 'hu' ? 'nem tudom (?)' : 'not sure (?)') : caption;
    const group = bandGroup(page, band, language);
    return group.getByRole('radio', { name, exact: true }).or(group.getByRole('checkbox', { name, exact: true }));
}

function countOf(page, count, language = 'hu') {
    return page
        .getByRole('group', { name: language === 'hu' ? 'Sávok száma' : 'Number of bands' })
        .getByRole('radio', { name: String(count) });
}

function severalOf(page, band, language = 'hu') {
    return page.getByRole('button', {
        name: language === 'hu' ? `${band}. sáv: több szín` : `Band ${band}: several colours`,
    });
}

// Picks each band's caption; for alternatives (a/b), "több szín" first, then each of them.
async function pickBands(page, captions, how = 'click', language = 'hu') {
    await countOf(page, captions.length, language)[how]();
    for (const [index, caption] of captions.entries()) {
        const alternatives = caption.split('/');
        if (alternatives.length > 1) await severalOf(page, index + 1, language)[how]();
        for (const alternative of alternatives) await choiceOf(page, index + 1, alternative, language)[how]();
    }
}

// The plain ohms of a value as the Hungarian view writes it: "4,7 kΩ (4700 Ω)" gives 4700.
function plainOhms(text) {
    const found = /\(([\d,]+) Ω\)$/.exec(text) ?? /^([\d,]+) Ω$/.exec(text);
    assert.ok(found, `no ohms in "${text}"`);
    return Number(found[1].replace(',', '.'));
}

// Holds what the Hungarian view shows of `words` to the native szinkod's reading: its ohms,
// codes and colours, or its refusal; the view's words are its own.
function assertReading(view, words) {
    const json = nativeJson(['--json', '--', ...words]);
    const line = `szinkod --json -- ${words.join(' ')}`;
    assertNoCommandLine(view.answer, line);
    if (json === null) {
        assert.match(view.answer, /^Ez nem olvasható: /, line);
        return;
    }
    if ('code' in json) {
        assert.deepEqual(
            view.facts['IEC-kód'],
            json.readings.map((reading) => reading.iec),
            line,
        );
        assert.deepEqual(
            view.facts['Érték'].map(plainOhms),
            json.readings.map((reading) => reading.ohms),
            line,
        );
        return;
    }
    if ('readings' in json) {
        // Hungarian sets a count's thousands apart with no-break spaces, from five digits.
        const count =
            json.count < 10000 ? String(json.count) : String(json.count).replace(/\B(?=(\d{3})+$)/g, '\u00a0');
        assert.ok(view.answer.startsWith(`${count} lehetséges olvasat`), `${line}: "${view.answer}"`);
        assert.equal(view.candidates.length, json.listed, `${line}: the listed readings`);
        json.readings.forEach((reading, index) => {
            assert.ok(view.candidates[index].includes(reading.colours.join(' ')), `${line}: reading ${index + 1}`);
            assert.equal(view.candidates[index].includes('a másik végéről'), reading.reversed, `${line}: ${index + 1}`);
            if (reading.iec)
                assert.ok(view.candidates[index].includes(reading.iec), `${line}: reading ${index + 1}'s iec`);
        });
        return;
    }
    assert.deepEqual(
        view.bands,
        json.colours.map((caption) => caption ?? ''),
        `${line}: the drawing`,
    );
    assert.equal(view.facts['Érték'] ? plainOhms(view.facts['Érték'][0]) : null, json.ohms, `${line}: the ohms`);
    assert.deepEqual(view.facts['IEC-kód'] ?? [null], [json.iec], `${line}: the code`);
    assert.equal(view.answer.includes('a másik végéről olvasva'), json.fromOtherEnd, `${line}: from the other end`);
    const windowTexts =
        json.value === null ? [] : [`${json.value} ${json.unit}${json.tolerance ? `, ${json.tolerance}` : ''}`];
    assert.deepEqual(view.windowTexts, windowTexts, `${line}: the window's texts`);
    const reversed = view.facts['A másik végéről']?.[0] ?? '';
    if (json.reversed.valid && json.colours.length > 1)
        assert.ok(
            reversed.startsWith(`${json.reversed.colours.join(' ')}: ${json.reversed.iec}`),
            `${line}: "${reversed}"`,
        );
    else if (json.colours.length > 1) assert.match(reversed, /^nem érvényes olvasat: /, line);
}

// Queries as a link carries them, the way szinkod takes band words and codes.
const readingQueries = [
    'sárga ibolya vörös arany',
    'arany vörös ibolya sárga',
    'barna fekete fekete barna',
    'sárga ibolya fekete barna barna',
    'barna fekete fekete barna arany',
    'brown black black brown brown brown',
    'vörös vörös rózsaszín',
    'barna fekete - - barna',
    'fekete',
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

// Answers in both languages, worked out by hand: the query, the language asked for, the answer,
// and facts shown with it.
const answers = [
    [
        'sárga ibolya fekete barna barna',
        'hu',
        '4K7F, 4,7 kΩ, 1 %',
        { Érték: '4,7 kΩ (4700 Ω)', Tartomány: '4,653–4,747 kΩ', 'Az ablak szövegei': '  4.700 kOhm,  1    %' },
    ],
    [
        'sárga ibolya fekete barna barna',
        'en',
        '4K7F, 4.7 kΩ, 1 %',
        { Value: '4.7 kΩ (4700 Ω)', Range: '4.653 to 4.747 kΩ', "The window's texts": '  4.700 kOhm,  1    %' },
    ],
    [
        'barna fekete fekete barna arany',
        'hu',
        '1K0J, 1 kΩ, 5 %',
        {
            Érték: '1 kΩ (1000 Ω)',
            Tűrés: '5 %',
            'Az ablak szövegei': 'nincs: az ablak rácsának 5. sávjában nincs Arany',
        },
    ],
    [
        'barna fekete fekete barna arany',
        'en',
        '1K0J, 1 kΩ, 5 %',
        {
            Value: '1 kΩ (1000 Ω)',
            Tolerance: '5 %',
            "The window's texts": "none: the window's grid has no Arany in band 5",
        },
    ],
    ['fekete', 'hu', '0R0, 0 Ω, nulla ohmos átkötés', { Érték: '0 Ω', 'IEC-kód': '0R0' }],
    ['fekete', 'en', '0R0, 0 Ω, zero-ohm link', { Value: '0 Ω', Tolerance: 'none (a zero-ohm link)' }],
    [
        'sárgás ibolya vörös arany',
        'hu',
        'Ez nem olvasható: 1. sáv: „sárgás” nem szín; a sáv színe lehet: Barna, Vörös, ' +
            'Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér',
        {},
    ],
    [
        'sárgás ibolya vörös arany',
        'en',
        "This cannot be read: band 1: 'sárgás' is not a colour; band 1 takes Barna, " +
            'Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér',
        {},
    ],
    ['4K7J', 'hu', '4K7J: 4,7 kΩ, 5 %', { Kód: '4K7J: betűkód', 'Négy sávval': 'Sárga Ibolya Vörös Arany' }],
    ['4K7J', 'en', '4K7J: 4.7 kΩ, 5 %', { Code: '4K7J: letter code', 'With four bands': 'Sárga Ibolya Vörös Arany' }],
    ['472', 'en', '4K7: 4.7 kΩ', { Tolerance: 'not printed; 5 % assumed below, as usual for three-digit codes' }],
    [
        'arany vörös ibolya sárga',
        'hu',
        '4K7J, 4,7 kΩ, 5 % (a másik végéről olvasva)',
        { Olvasás: 'a másik végéről: Sárga Ibolya Vörös Arany' },
    ],
    ['barna fekete - - barna', 'hu', 'Hiányos olvasat: a(z) 3., 4. sáv nincs kiválasztva.', { Tűrés: '1 %' }],
    ['barna fekete - - barna', 'en', 'Incomplete reading: bands 3, 4 are not picked.', { Tolerance: '1 %' }],
    ['vörös vörös rózsaszín', 'hu', 'R022M, 0,022 Ω, 20 %', { Érték: '0,022 Ω', Tartomány: '0,0176–0,0264 Ω' }],
    [
        'fehér fehér fehér ezüst',
        'en',
        '99GK, 99 GΩ, 10 %',
        { Value: '99 GΩ (99000000000 Ω)', Range: '89.1 to 108.9 GΩ' },
    ],
];

describe('the markings view', () => {
    test('answers in Hungarian and in English with the texts worked out by hand', async () => {
        const { page, seen } = await openView();
        for (const [words, language, answer, facts] of answers) {
            await visit(page, seen, query(words, language));
            const view = await shown(page);
            const line = `${words} (${language})`;
            assert.equal(view.language, language, line);
            assert.equal(view.answer, answer, line);
            for (const [term, text] of Object.entries(facts))
                assert.deepEqual(view.facts[term], [text], `${line}: ${term}`);
            if (language === 'hu') {
                for (const text of await viewTexts(page))
                    assert.doesNotMatch(text, englishWords, `${line}: English in "${text}"`);
            }
            assertNoCommandLine(view.answer, line);
        }
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test("five bands the window cannot show have no window's texts; one black band is a link", async () => {
        const { page } = await openView(query('barna fekete fekete barna arany'));
        let view = await shown(page);
        assert.deepEqual(view.windowTexts, [], 'no texts of the window');
        assert.deepEqual(view.bands, ['Barna', 'Fekete', 'Fekete', 'Barna', 'Arany']);
        await page.goto(`${site.origin}/index.html${query('fekete')}`);
        await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached' });
        view = await shown(page);
        assert.deepEqual(view.bands, ['Fekete'], 'one band drawn');
        assert.equal(view.title, 'Ellenállás 1 sávval: Fekete');
        assert.match(view.legend, /^1\. sáv \(nulla ohmos átkötés\):Fekete$/);
        await page.close();
    });

    test('?q= shows the reading the native szinkod gives', async () => {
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

    test('the language: Hungarian unless the address or the browser prefers English', async () => {
        // The browser's languages, first preferred first, and the address's lang.
        const cases = [
            [['hu-HU'], '', 'hu'],
            [['en-US'], '', 'en'],
            [['de-DE'], '', 'hu'],
            [['de-DE', 'en-GB', 'hu'], '', 'en'],
            [['fr', 'hu', 'en-US'], '', 'hu'],
            [['hu-HU'], '&lang=en', 'en'],
            [['en-US'], '&lang=hu', 'hu'],
            [['en-US'], '&lang=de', 'en'],
            [['de-DE'], '&lang=EN-gb', 'en'],
        ];
        const headings = { hu: 'Színkód és felirat olvasása', en: 'Colour codes and printed codes' };
        for (const [languages, lang, expected] of cases) {
            const page = await site.browser.newPage({ locale: languages[0] });
            await page.addInitScript((list) => {
                Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
            }, languages);
            await page.goto(`${site.origin}/index.html?q=472${lang}`);
            await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached' });
            const view = await shown(page);
            const line = `${languages.join(',')} ${lang}`;
            assert.equal(view.language, expected, line);
            assert.equal(view.heading, headings[expected], line);
            assert.equal(view.answer, expected === 'hu' ? '4K7: 4,7 kΩ' : '4K7: 4.7 kΩ', line);
            // The window is the window in either language.
            assert.equal(await page.getAttribute('#Form1', 'lang'), 'hu', line);
            assert.equal(await page.textContent('#Button1'), 'OK', line);
            await page.close();
        }
        // Playwright's own locale, as Chromium gives it, without the list set by hand.
        const page = await site.browser.newPage({ locale: 'en-GB' });
        await page.goto(`${site.origin}/index.html`);
        await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached' });
        assert.equal((await shown(page)).language, 'en');
        await page.close();
    });

    test('the switch changes the language in place, and the address, keeping the words', async () => {
        const { page, seen } = await openView(query('sárga ibolya fekete barna barna'));
        const link = (name) => page.getByRole('navigation', { name: /^(Nyelv|Language)$/ }).getByRole('link', { name });
        assert.equal(await link('Magyar').getAttribute('aria-current'), 'true');
        assert.equal(await link('English').getAttribute('aria-current'), null);
        await link('English').click();
        let view = await shown(page);
        assert.equal(view.language, 'en');
        assert.equal(view.heading, 'Colour codes and printed codes');
        assert.equal(view.answer, '4K7F, 4.7 kΩ, 1 %');
        assert.deepEqual(view.facts.Value, ['4.7 kΩ (4700 Ω)']);
        assert.match(view.title, /^Resistor with 5 bands: /);
        let address = new URL(page.url());
        assert.deepEqual(
            [address.searchParams.get('lang'), address.searchParams.get('q')],
            ['en', 'sárga ibolya fekete barna barna'],
        );
        assert.equal(await link('English').getAttribute('aria-current'), 'true');
        assert.equal(await page.getAttribute('#encodeValue', 'placeholder'), 'e.g. 4k7');
        assert.equal(await choiceOf(page, 1, 'Sárga', 'en').isChecked(), true, 'the picks are kept');
        assert.equal(await severalOf(page, 2, 'en').textContent(), 'several colours');
        // Read again in English, then back.
        await pickBands(page, ['Sárga', 'Ibolya', 'Vörös'], 'click', 'en');
        assert.equal((await shown(page)).answer, '4K7M, 4.7 kΩ, 20 %');
        await link('Magyar').click();
        view = await shown(page);
        assert.equal(view.language, 'hu');
        assert.equal(view.answer, '4K7M, 4,7 kΩ, 20 %');
        address = new URL(page.url());
        assert.deepEqual(
            [address.searchParams.get('lang'), address.searchParams.get('q')],
            ['hu', 'Sárga Ibolya Vörös'],
        );
        // The link is a link: followed without the script's help, it opens the same.
        assert.equal(await link('English').getAttribute('href'), `?q=S%C3%A1rga+Ibolya+V%C3%B6r%C3%B6s&lang=en`);
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test('another band count reads the picks it keeps again', async () => {
        const { page } = await openView(query('sárga ibolya fekete barna barna'));
        await countOf(page, 4).click();
        const four = nativeJson(['--json', '--', 'Sárga', 'Ibolya', 'Fekete', 'Barna']);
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

    test('a listing longer than shown draws each band as its word names it', async () => {
        const words = 'barna/vörös ? ? arany';
        const reference = nativeJson(['--json', '--', ...words.split(' ')]);
        assert.ok(reference.listed < reference.count, 'szinkod lists only the first readings');
        const { page } = await openView(query(words));
        const view = await shown(page);
        assert.deepEqual(view.bands, ['Barna/Vörös', '?', '?', 'Arany']);
        assert.equal(view.count, '4 sáv.');
        assert.equal(await page.textContent('#details .range'), '1–50. olvasat, összesen 260');
        assert.equal(view.answer, '260 lehetséges olvasat, ebből 143 szabványos érték');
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
            assert.equal(view.title, 'Ellenállás 4 sávval: nincs szín, nincs szín, nincs szín, nincs szín', search);
            assert.equal(await page.getByRole('radio', { name: 'Sárga' }).count(), 4, `${search}: pickers`);
            assert.deepEqual(seen.errors, [], search);
        }
        await page.close();
    });

    test("the page is the site's own and its answer a live region, after the window", async () => {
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
        // The skip link, then the window's 70 controls.
        for (let step = 0; step < 71; ++step) await page.keyboard.press('Tab');
        assert.match(await page.evaluate(() => document.activeElement.id), /^(Button|Edit)\d+$/, 'the 71st');
        await page.keyboard.press('Tab');
        assert.equal(
            await page.evaluate(() => document.getElementById('markings').contains(document.activeElement)),
            true,
            'the 72nd stop is in the view',
        );
        assert.deepEqual(seen.offSite, []);
        assert.deepEqual(seen.errors, []);
        await page.close();
    });

    test("bands picked by clicks give the native szinkod's reading", async () => {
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
        const several = severalOf(page, 1);
        const checked = () =>
            page.evaluate(() =>
                [...document.querySelectorAll('#pickers fieldset:first-of-type input')]
                    .filter((input) => input.checked)
                    .map((input) => input.value),
            );
        assert.equal(await several.getAttribute('aria-pressed'), 'false');
        await several.click();
        assert.equal(await several.getAttribute('aria-pressed'), 'true');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'több szín', 'focus stays');
        const steps = [
            ['Barna', ['Barna']],
            ['Vörös', ['Barna', 'Vörös']],
            ['?', ['?']],
            ['Narancs', ['Narancs']],
            ['Kék', ['Narancs', 'Kék']],
        ];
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
        assert.equal((await shown(page)).answer, 'Válasszon színt a(z) 4. sávnak is.');
        await choiceOf(page, 4, 'Arany').click();
        assert.match((await shown(page)).answer, /^4K7J/);
        const { gaps, fills } = await page.evaluate(() => {
            const bands = [...document.querySelectorAll('#resistorBands .band')].map((band) => band.getBBox());
            return {
                gaps: bands.slice(1).map((band, index) => band.x - bands[index].x),
                fills: [...document.querySelectorAll('#resistorBands .band')].map(
                    (band) => getComputedStyle(band).fill,
                ),
            };
        });
        assert.ok(gaps[2] > 1.5 * Math.max(gaps[0], gaps[1]), `the gaps between the bands: ${gaps}`);
        assert.equal(new Set(fills).size, 4, `four colours drawn: ${fills}`);
        if (screenshot) await page.locator('#markings').screenshot({ path: screenshot });
        await page.close();
    });

    test('every colour the pickers offer has its own swatch', async () => {
        const { page } = await openView();
        for (const count of ['3', '6']) {
            await countOf(page, count).click();
            const swatches = await page.evaluate(() =>
                [...document.querySelectorAll('#pickers .chip')].map((chip) => ({
                    name: chip.querySelector('.name').textContent,
                    colour: getComputedStyle(chip.querySelector('.swatch')).backgroundColor,
                })),
            );
            const byName = new Map();
            for (const { name, colour } of swatches) {
                if (name.includes('?')) continue;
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

    test("a value is encoded as the native szinkod encodes it, and refused in the view's words", async () => {
        // Bands, value, tolerance, temperature coefficient, and the answer in Hungarian.
        const cases = [
            ['5', '4k7', '1', '', 'Színek 5 sávval (4k7 1): Sárga Ibolya Fekete Barna Barna'],
            ['4', 'R47', '5', '', 'Színek 4 sávval (R47 5): Sárga Ibolya Ezüst Arany'],
            ['6', '10k', '0.1', '25', 'Színek 6 sávval (10k 0.1 25): Barna Fekete Fekete Vörös Ibolya Sárga'],
            ['3', '4k7', '', '', 'Színek 3 sávval (4k7): Sárga Ibolya Vörös'],
            ['5', '2.2M', '0,25', '', 'Színek 5 sávval (2.2M 0,25): Vörös Vörös Fekete Sárga Kék'],
            // szinkod leaves band 5 unpicked without a tolerance, as the window may; the page asks.
            ['5', '4k7', '', '', '5 sávos jelöléshez tűrés kell: adja meg azt is.'],
            ['4', '0', '', '', 'Színek 1 sávval (0): Fekete'],
            ['3', '4k71', '', '', null],
            ['4', '4k7', '', '', '4 sávos jelöléshez tűrés kell: adja meg azt is.'],
            ['5', '-5', '1', '', null],
        ];
        const { page, seen } = await openView();
        for (const [bands, value, tolerance, tempco, expected] of cases) {
            await page.selectOption('#encodeBands', bands);
            await page.fill('#encodeValue', value);
            if (await page.isEnabled('#encodeTolerance')) await page.fill('#encodeTolerance', tolerance);
            if (await page.isEnabled('#encodeTempco')) await page.fill('#encodeTempco', tempco);
            await page.click('#encodeForm button');
            const words = [value, tolerance, tempco].filter((word) => word !== '');
            const json = nativeJson(['--json', '--bands', bands, '--encode', '--', ...words]);
            const view = await shown(page);
            const line = `--bands ${bands} --encode ${words.join(' ')}`;
            if (expected !== null) assert.equal(view.answer, expected, line);
            if (expected?.endsWith('adja meg azt is.')) {
                assert.deepEqual(view.bands, [], `${line}: nothing drawn while the tolerance is asked for`);
            } else if (json === null) {
                assert.match(view.answer, /^Ez az érték így nem jelölhető: /, line);
                assert.doesNotMatch(view.answer, englishWords, line);
                assertNoCommandLine(view.answer, line);
                assert.deepEqual(view.bands, [], line);
            } else {
                assert.deepEqual(
                    view.bands,
                    json.colours.map((caption) => caption ?? ''),
                    line,
                );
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
            '?q=472&lang=%3Cb%3E',
            query(long),
            query('x'.repeat(6000)),
        ];
        const { page, seen } = await openView();
        for (const search of hostile) {
            await visit(page, seen, search);
            const words = await page.evaluate(() => new URLSearchParams(location.search).get('q'));
            const view = await shown(page);
            const label = search.slice(0, 60);
            assertReading(
                view,
                words.split(/\s+/).filter((word) => word !== ''),
            );
            const injected = await page.evaluate(() => ({
                elements: document.querySelectorAll('#markings img, #markings script, body > img, body > script')
                    .length,
                svgs: document.querySelectorAll('svg').length,
                scripts: document.scripts.length,
            }));
            // The page's three: language.js, window-start.js and page.js.
            assert.deepEqual(injected, { elements: 0, svgs: 1, scripts: 3 }, label);
            assert.ok(!view.answer.includes('Usage'), `${label}: no help`);
            assert.equal(view.language, 'hu', label);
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
        const outline = await page.evaluate(
            () => getComputedStyle(document.activeElement.closest('.chip')).outlineStyle,
        );
        assert.notEqual(outline, 'none', 'the focused choice shows it');
        // Band 2: past its "több szín" to its first colour, Fekete.
        for (const key of ['Tab', 'Tab', 'Space']) await page.keyboard.press(key);
        // Band 3: "több szín" by Enter, then its first two colours, Ezüst and Arany.
        for (const key of ['Tab', 'Enter', 'Tab', 'Space', 'Tab', 'Space']) await page.keyboard.press(key);
        assert.equal(await choiceOf(page, 3, 'Arany').isChecked(), true, 'a second colour in band 3');
        await choiceOf(page, 4, 'Ezüst').focus();
        await page.keyboard.press('Space');
        assertReading(await shown(page), ['Vörös', 'Fekete', 'Ezüst/Arany', 'Ezüst']);
        await page.close();
    });

    test('every control has a name, and text keeps AA contrast on its background', async () => {
        for (const language of ['hu', 'en']) {
            const { page } = await openView(query('sárga ibolya fekete barna barna', language));
            const report = await page.evaluate(() => {
                const view = document.getElementById('markings');
                const unnamed = [...view.querySelectorAll('input, select, button, a')]
                    .filter((control) => {
                        const label = control.labels?.[0]?.textContent.trim() ?? '';
                        return label === '' && !control.getAttribute('aria-label') && control.textContent.trim() === '';
                    })
                    .map((control) => control.outerHTML);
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
                        if (colour.length === 3 || colour[3] === 1) return colour.slice(0, 3);
                    }
                    return [255, 255, 255];
                };
                const low = [];
                for (const node of view.querySelectorAll('*')) {
                    const own = [...node.childNodes].some((child) => child.nodeType === 3 && child.textContent.trim());
                    if (!own || node.closest('svg') || node.closest('.swatch') || node.disabled) continue;
                    const [a, b] = [luminance(rgb(getComputedStyle(node).color)), luminance(backgroundOf(node))];
                    const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
                    if (ratio < 4.5)
                        low.push(`${node.tagName} "${node.textContent.slice(0, 30)}": ${ratio.toFixed(2)}`);
                }
                return { unnamed, low, controls: view.querySelectorAll('input, select, button').length };
            });
            assert.deepEqual(report.unnamed, [], language);
            assert.deepEqual(report.low, [], language);
            assert.ok(report.controls > 40, `${report.controls} controls`);
            await page.close();
        }
    });

    test("on a phone: nothing scrolls sideways, targets of a thumb's size, taps pick", async () => {
        for (const language of ['en', 'hu']) {
            const { page, seen } = await openView(
                language === 'en' ? '?lang=en' : '',
                { width: 360, height: 740 },
                { isMobile: true, hasTouch: true },
            );
            for (const count of ['6', '4']) {
                await countOf(page, count, language).tap();
                const sizes = await page.evaluate(() => ({
                    scrollWidth: document.documentElement.scrollWidth,
                    targets: [
                        ...document.querySelectorAll(
                            '#markings .chip, #markings button, #markings a, ' +
                                '#markings input[type="text"], #markings select',
                        ),
                    ].map((target) => {
                        const box = target.getBoundingClientRect();
                        return {
                            name: target.textContent.trim() || target.id,
                            left: box.left,
                            right: box.right,
                            width: box.width,
                            height: box.height,
                        };
                    }),
                }));
                assert.ok(
                    sizes.scrollWidth <= 360,
                    `${language}, ${count} bands: the page is ${sizes.scrollWidth} px wide`,
                );
                for (const target of sizes.targets) {
                    assert.ok(target.left >= 0 && target.right <= 360, `${target.name} across the screen's edge`);
                    assert.ok(
                        target.width >= 24 && target.height >= 24,
                        `${target.name}: ${target.width} x ${target.height}`,
                    );
                }
            }
            await pickBands(page, ['Sárga', 'Ibolya', 'Vörös', 'Arany'], 'tap', language);
            assert.match((await shown(page)).answer, /^4K7J/);
            // The answer stands far above the form on a phone: reading typed words brings it in sight.
            await page.fill('#typed', '472');
            await page.tap('#typeForm button');
            await page.waitForFunction(
                () => {
                    const top = document.getElementById('resistor').getBoundingClientRect().top;
                    return top > -1 && top < innerHeight / 2;
                },
                null,
                { timeout: 5000 },
            );
            assert.match((await shown(page)).answer, /^4K7/);
            assert.deepEqual(seen.errors, []);
            if (screenshot)
                await page.screenshot({
                    path: screenshot.replace(/\.png$/, `-phone${language === 'en' ? '-en' : ''}.png`),
                    fullPage: true,
                });
            await page.close();
        }
    });
});
