// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first HTML (build/web/site/index.html as served) in headless Chromium: without
// JavaScript, the window's 78 controls against the form table the module gives, the note and the
// title; with the module held back, no layout shift when it arrives, in either language and at a
// desktop's and a phone's size, and text typed meanwhile kept; the skip link, the one h1 and the
// live region of "OK"; axe over the new states. It leaves pictures in SCREENSHOT_DIR.
//
// Usage: node first-html-test.mjs SITE_DIR SCREENSHOT_DIR
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import {
    answered,
    boxTexts,
    formTableOf,
    keepErrors,
    siteUnderTest,
    workedExampleBoxes,
    workedExampleTaps,
} from './browser.mjs';

const [siteDir, screenshotDir] = process.argv.slice(2);
if (!siteDir || !screenshotDir) {
    console.error('usage: node first-html-test.mjs SITE_DIR SCREENSHOT_DIR');
    process.exit(2);
}

const site = siteUnderTest(siteDir);
const desktop = { width: 1280, height: 720 };
const phone = { width: 360, height: 640 };
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// A page in a context of its own, JavaScript on or off; its console errors collected.
async function openPage({ viewport = desktop, javaScript = true, locale = 'hu-HU' } = {}) {
    const context = await site.browser.newContext({ viewport, javaScriptEnabled: javaScript, locale });
    const page = await context.newPage();
    const errors = keepErrors(page);
    // Closing the page closes its context, and is awaited: a context still closing when the
    // browser closes after the last test rejects with no one to hear it.
    page.close = () => context.close();
    return { page, errors };
}

async function untilReady(page) {
    await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
    await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
}

// The modules' wasm (the window's and the markings view's) held back until release() is called:
// the page as a slow network gives it.
async function holdModule(page) {
    let release;
    const held = new Promise((resolve) => {
        release = resolve;
    });
    await page.route('**/*.wasm', async (route) => {
        await held;
        await route.continue();
    });
    return () => release();
}

// The form table from the page's own module, loaded once, in a page with its script.
let formTable = null;
async function theFormTable() {
    if (formTable === null) {
        const { page } = await openPage();
        await page.goto(`${site.origin}/index.html`);
        await untilReady(page);
        formTable = await formTableOf(page);
        await page.close();
    }
    return formTable;
}

// The contrast of two CSS colours, by WCAG's relative luminance.
function contrast(first, second) {
    const luminance = (rgb) => {
        const [r, g, b] = rgb
            .match(/\d+/g)
            .slice(0, 3)
            .map((part) => {
                const c = Number(part) / 255;
                return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// axe's WCAG 2.1 A and AA violations, but for the contrast of the window's own colours (red on
// lime, red on a button's face), which the window has too; put in as devtools code.
async function axeFaults(page) {
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
        const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
            resultTypes: ['violations'],
        });
        return result.violations.flatMap((rule) =>
            rule.nodes.map((node) => ({
                rule: rule.id,
                target: node.target.join(' '),
                inWindow: Boolean(document.querySelector(node.target[0])?.closest('#Form1')),
            })),
        );
    });
    return found
        .filter((fault) => !(fault.rule === 'color-contrast' && fault.inWindow))
        .map((fault) => `${fault.rule} at ${fault.target}`);
}

describe('the first HTML, without JavaScript', () => {
    test("has the window's 78 controls as the form table places, letters and names them", async () => {
        const table = await theFormTable();
        const { page } = await openPage({ javaScript: false });
        await page.goto(`${site.origin}/index.html`);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.script ?? null), null, 'no script ran');
        const shown = await page.evaluate(() => {
            const form = document.getElementById('Form1').getBoundingClientRect();
            return [...document.querySelectorAll('#Form1 > *')].map((element) => {
                const box = element.getBoundingClientRect();
                const style = getComputedStyle(element);
                return {
                    name: element.id,
                    tag: element.tagName,
                    text: element.textContent,
                    left: box.left - form.left,
                    top: box.top - form.top,
                    width: box.width,
                    height: box.height,
                    colour: style.color,
                    background: style.backgroundColor,
                    size: style.fontSize,
                    underline: style.textDecorationLine === 'underline',
                    label: element.getAttribute('aria-label'),
                    description: element.getAttribute('aria-description'),
                };
            });
        });
        assert.equal(shown.length, 78);
        assert.deepEqual(
            shown.map((control) => control.name).sort(),
            table.controls.map((control) => control.name).sort(),
        );
        const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
        const tags = { button: 'BUTTON', edit: 'INPUT', label: 'SPAN' };
        for (const control of table.controls) {
            const element = shown.find((candidate) => candidate.name === control.name);
            const look = control.look ?? table.windowLook;
            assert.deepEqual(
                [
                    element.tag,
                    element.left,
                    element.top,
                    element.width,
                    element.height,
                    element.size,
                    element.colour,
                    element.underline,
                ],
                [
                    tags[control.kind],
                    control.left,
                    control.top,
                    control.width,
                    control.height,
                    `${look.pixelSize}px`,
                    rgb(look.colour),
                    look.underline,
                ],
                control.name,
            );
            if (control.look?.background)
                assert.equal(element.background, rgb(control.look.background), `${control.name}'s background`);
            if (control.kind !== 'edit') assert.equal(element.text, control.caption, `${control.name}'s caption`);
            assert.equal(element.label, control.accessibleName || null, `${control.name}'s name`);
            assert.equal(element.description, control.accessibleDescription || null, `${control.name}'s description`);
        }
        // Document order is the tab order, each caption just before its box.
        const focusable = table.controls
            .filter((control) => control.tabOrder !== null)
            .sort((a, b) => a.tabOrder - b.tabOrder)
            .map((control) => control.name);
        assert.deepEqual(
            shown.filter((control) => control.tag !== 'SPAN').map((control) => control.name),
            focusable,
        );
        for (const [label, box] of [
            ['Label1', 'Edit1'],
            ['Label5', 'Edit5'],
            ['Label8', 'Edit6'],
            ['Label7', 'Edit7'],
        ]) {
            const at = shown.findIndex((control) => control.name === label);
            assert.equal(shown[at + 1].name, box, `${label} stands before ${box}`);
        }
        assert.equal(await page.title(), table.title);
        assert.equal(await page.locator('h1').count(), 1, 'one h1');
        await page.close();
    });

    test('says on the first screen, readably, that reading needs JavaScript; the view that needs it is hidden', async () => {
        for (const viewport of [phone, desktop, { width: 320, height: 568 }]) {
            const { page } = await openPage({ viewport, javaScript: false });
            await page.goto(`${site.origin}/index.html`);
            const line = `${viewport.width} x ${viewport.height}`;
            const note = page.locator('#noScriptNote');
            assert.ok(await note.isVisible(), line);
            const box = await note.boundingBox();
            assert.ok(box.y >= 0 && box.y + box.height <= viewport.height && box.width <= viewport.width, line);
            const seen = await note.evaluate((element) => ({
                text: element.textContent,
                language: element.closest('[lang]').lang,
                colours: [getComputedStyle(element).color, getComputedStyle(element).backgroundColor],
            }));
            assert.match(seen.text, /JavaScript/, line);
            assert.equal(seen.language, 'hu', line);
            assert.notEqual(seen.text, 'Reading the colours needs JavaScript', 'in Hungarian');
            assert.ok(contrast(...seen.colours) >= 4.5, `${line}: contrast ${contrast(...seen.colours)}`);
            for (const hidden of ['#markings', '#pickForm', '#typeForm', '#encodeForm', '#skipLink'])
                assert.equal(await page.isVisible(hidden), false, `${line}: ${hidden}`);
            assert.ok(await page.isVisible('#Button1'), `${line}: the window stands`);
            assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), viewport.width, line);
            if (viewport === phone)
                await page.screenshot({ path: path.join(screenshotDir, 'first-html-no-script-phone.png') });
            if (viewport === desktop)
                await page.screenshot({ path: path.join(screenshotDir, 'first-html-no-script.png') });
            await page.close();
        }
    });

    test("shows every caption of the window whole on phones' widths", async () => {
        for (const width of [320, 360, 412]) {
            const { page } = await openPage({ viewport: { width, height: 640 }, javaScript: false });
            await page.goto(`${site.origin}/index.html`);
            await page.evaluate(() => document.fonts.ready);
            // A caption's letters, its spaces aside (the window pads captions with them), inside its box.
            const cut = await page.evaluate(() =>
                [...document.querySelectorAll('#Form1 > button, #Form1 > span')]
                    .filter((control) => {
                        const text = control.firstChild;
                        const letters = text?.textContent?.trim() ?? '';
                        if (!text || letters === '') return false;
                        const range = document.createRange();
                        const start = text.textContent.indexOf(letters);
                        range.setStart(text, start);
                        range.setEnd(text, start + letters.length);
                        const shown = range.getBoundingClientRect();
                        const box = control.getBoundingClientRect();
                        return shown.left < box.left - 1 || shown.right > box.right + 1;
                    })
                    .map((control) => `${control.id} "${control.textContent}"`),
            );
            assert.deepEqual(cut, [], `${width} px`);
            await page.close();
        }
    });

    test('passes axe', async () => {
        // Parsed without script, then script allowed again for axe alone: the page's own never ran.
        const { page } = await openPage();
        const session = await page.context().newCDPSession(page);
        await session.send('Emulation.setScriptExecutionDisabled', { value: true });
        await page.goto(`${site.origin}/index.html`);
        await session.send('Emulation.setScriptExecutionDisabled', { value: false });
        assert.equal(await page.isVisible('#noScriptNote'), true);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.script ?? null), null, 'no script ran');
        assert.deepEqual(await axeFaults(page), [], 'axe without JavaScript');
        await page.close();
    });
});

describe("the page's own texts", () => {
    test("are in the first HTML, those of the page's language alone shown, as the module words them", async () => {
        for (const [query, tag] of [
            ['', 'hu'],
            ['?lang=en', 'en'],
        ]) {
            const { page } = await openPage();
            const release = await holdModule(page);
            await page.goto(`${site.origin}/index.html${query}`, { waitUntil: 'load' });
            // Before the module, once the view's stylesheets are in: what the page shows, element
            // by element.
            await page.waitForSelector('#markings', { state: 'visible' });
            const ids = await page.evaluate(() => [...document.querySelectorAll('[id]')].map((element) => element.id));
            const shownBefore = await page.evaluate(
                (all) => Object.fromEntries(all.map((id) => [id, document.getElementById(id).innerText ?? null])),
                ids,
            );
            release();
            await untilReady(page);
            const texts = await page.evaluate(async (language) => {
                const { default: loadBindings } = await import('./bindings.js');
                const core = await loadBindings();
                return new core.Reader(core.languageOfTag(language)).ownTexts();
            }, tag);
            assert.ok(texts.length >= 19, `${tag}: ${texts.length} texts`);
            for (const { id, attribute, text } of texts) {
                assert.ok(ids.includes(id), `${tag}: #${id} is in the page`);
                if (attribute)
                    assert.equal(await page.getAttribute(`#${id}`, attribute), text, `${tag}: #${id}'s ${attribute}`);
                else assert.equal(shownBefore[id], text, `${tag}: #${id} before the module`);
            }
            await page.close();
        }
    });
});

describe("the page's language", () => {
    // language.js chooses before the first paint by the rule the core's languageOfTag() has: the
    // two agree on every tag here, as ?lang= and as the browser's language.
    test("is the one the core names for ?lang= or the browser's language, else Hungarian", async () => {
        const tags = [
            'hu',
            'HU',
            'hu-HU',
            'hu_HU.UTF-8',
            'en',
            'en-GB',
            'EN_us',
            'en@quot',
            'de',
            'de-AT',
            'fr',
            'x',
            '-',
            'english',
            'hun',
        ];
        const { page } = await openPage({ locale: 'de-DE' });
        await page.goto(`${site.origin}/index.html`);
        await untilReady(page);
        const named = await page.evaluate(async (all) => {
            const { default: loadBindings } = await import('./bindings.js');
            const core = await loadBindings();
            return all.map((tag) => {
                const language = core.languageOfTag(tag);
                return language === null ? null : new core.Reader(language).languageTag();
            });
        }, tags);
        await page.close();
        for (const [index, tag] of tags.entries()) {
            const expected = named[index] ?? 'hu';
            const asked = await openPage({ locale: 'de-DE' });
            await asked.page.goto(`${site.origin}/index.html?lang=${encodeURIComponent(tag)}`, { waitUntil: 'commit' });
            await asked.page.waitForLoadState('domcontentloaded');
            assert.equal(await asked.page.evaluate(() => document.documentElement.lang), expected, `?lang=${tag}`);
            await asked.page.close();
        }
        // Without ?lang=, the browser's first language that is one of the page's.
        for (const [locale, expected] of [
            ['en-GB', 'en'],
            ['hu-HU', 'hu'],
            ['de-DE', 'hu'],
        ]) {
            const { page: browsed } = await openPage({ locale });
            await browsed.goto(`${site.origin}/index.html`, { waitUntil: 'domcontentloaded' });
            assert.equal(
                await browsed.evaluate(() => document.documentElement.lang),
                expected,
                `a browser in ${locale}`,
            );
            await browsed.close();
        }
    });
});

describe('the module arriving late', () => {
    test("shifts nothing on screen, at desktops' and phones' sizes, in Hungarian and in English", async () => {
        // Also a tall desktop and a tall phone, where the pickers are on the first screen; an
        // answer asked for by ?q= takes the room it needs there, which nothing can know before.
        const tall = [
            { width: 1280, height: 1400 },
            { width: 412, height: 915 },
        ];
        const cases = [desktop, phone, ...tall].flatMap((viewport) =>
            [
                ['', 'hu'],
                ['?lang=en', 'en'],
                ['?q=472', 'hu'],
            ]
                .filter(([query]) => !(tall.includes(viewport) && query.startsWith('?q=')))
                .map(([query, language]) => [viewport, query, language]),
        );
        for (const [viewport, query, language] of cases) {
            const line = `${viewport.width} x ${viewport.height} ${query || 'plain'}`;
            const { page, errors } = await openPage({ viewport });
            await page.addInitScript(() => {
                window.layoutShift = 0;
                new PerformanceObserver((list) => {
                    for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.layoutShift += entry.value;
                }).observe({ type: 'layout-shift', buffered: true });
            });
            const release = await holdModule(page);
            await page.goto(`${site.origin}/index.html${query}`, { waitUntil: 'load' });
            // The page as it stands before its module: in its language already.
            await page.waitForTimeout(1000);
            const before = await page.evaluate(() => ({
                language: document.documentElement.lang,
                heading: document.getElementById('markingsTitle').innerText,
                ready: document.getElementById('Form1').dataset.ready ?? null,
            }));
            assert.equal(before.ready, null, `${line}: the module is held`);
            assert.equal(before.language, language, line);
            release();
            await untilReady(page);
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 300))));
            const after = await page.evaluate(() => ({
                language: document.documentElement.lang,
                heading: document.getElementById('markingsTitle').innerText,
                shift: window.layoutShift,
            }));
            assert.deepEqual(
                [after.language, after.heading],
                [before.language, before.heading],
                `${line}: the texts stay`,
            );
            assert.ok(after.shift <= 0.02, `${line}: layout shift ${after.shift}`);
            assert.deepEqual(errors, [], line);
            await page.close();
        }
    });

    test('keeps the text typed into the window and the view before it arrives', async () => {
        const { page } = await openPage();
        const release = await holdModule(page);
        await page.goto(`${site.origin}/index.html`, { waitUntil: 'load' });
        await page.fill('#Edit1', 'gépelt');
        await page.fill('#typed', 'sárga ibolya');
        release();
        await untilReady(page);
        assert.equal(await page.inputValue('#Edit1'), 'gépelt');
        assert.equal(await page.inputValue('#typed'), 'sárga ibolya');
        // And the view still reads it.
        await page.click('#typedRead');
        await answered(page);
        assert.match(await page.textContent('#answer'), /\S/);
        await page.close();
    });
});

describe('the window before its module', () => {
    test("echoes every cell's pick as the module writes it", async () => {
        const { page, errors } = await openPage();
        await page.goto(`${site.origin}/index.html`);
        await untilReady(page);
        const cells = await page.$$eval('#Form1 > button[data-band]', (buttons) =>
            buttons.map(({ id, dataset }) => ({
                id,
                offered: dataset.offered,
                box: dataset.echoBox,
                echo: dataset.echo,
            })),
        );
        assert.equal(cells.filter((cell) => cell.offered === 'true').length, 46, 'the offered cells');
        for (const cell of cells) {
            const before = await boxTexts(page);
            await page.click(`#${cell.id}`);
            const after = await boxTexts(page);
            const expected = [...before];
            if (cell.offered === 'true') expected[Number(cell.box) - 1] = cell.echo;
            else assert.equal(cell.box, undefined, `${cell.id}: an inactive cell echoes nothing`);
            assert.deepEqual(after, expected, cell.id);
        }
        assert.deepEqual(errors, []);
        await page.close();
    });

    test('answers picks at once, beeps, and hands the picks and "OK" to the module when it arrives', async () => {
        const { page, errors } = await openPage();
        const release = await holdModule(page);
        await page.goto(`${site.origin}/index.html`, { waitUntil: 'load' });
        await page.waitForSelector('#Form1[data-picks="true"]', { state: 'attached' });
        for (const [name] of workedExampleTaps) await page.click(`#${name}`);
        assert.deepEqual(await boxTexts(page), [...workedExampleBoxes.slice(0, 5), '', '', '']);
        // Typed over an echo: the module, taking the pick later, leaves the text.
        await page.fill('#Edit2', 'gépelt');
        await page.click('#Button2');
        assert.equal(await page.getAttribute('#Form1', 'data-beeps'), '1', 'an inactive cell beeps at once');
        await page.click('#Button1');
        assert.equal(await page.getAttribute('#Form1', 'data-ready'), null, 'the module is held');
        assert.deepEqual((await boxTexts(page)).slice(5), ['', '', ''], '"OK" waits for the module');
        release();
        await untilReady(page);
        assert.deepEqual(await boxTexts(page), workedExampleBoxes.with(1, 'gépelt'));
        assert.equal(await page.textContent('#windowResult'), 'Érték: 4.700 kOhm, Tűrés: 1 %');
        // From now on the module answers.
        await page.click('#Button8');
        assert.equal(await page.inputValue('#Edit1'), 'Zöld');
        assert.equal(await page.getAttribute('#Form1', 'data-beeps'), '1');
        assert.deepEqual(errors, []);
        await page.close();
    });
});

describe('the keyboard and a screen reader', () => {
    test('the skip link is the first Tab stop, shown when focused, and Enter takes the focus to the view', async () => {
        const table = await theFormTable();
        const { page } = await openPage();
        await page.goto(`${site.origin}/index.html`);
        await untilReady(page);
        assert.equal(await page.isVisible('#skipLink'), true);
        const unfocused = await page.locator('#skipLink').boundingBox();
        assert.ok(unfocused.y + unfocused.height <= 0, 'out of sight until focused');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'skipLink');
        const focused = await page.locator('#skipLink').boundingBox();
        assert.ok(focused.y >= 0 && focused.height >= 24, `in sight: ${JSON.stringify(focused)}`);
        assert.equal(await page.locator('#skipLink').innerText(), 'Ugrás a színkódokhoz');
        await page.screenshot({ path: path.join(screenshotDir, 'first-html-skip-link.png') });
        assert.deepEqual(await axeFaults(page), [], 'axe with the skip link focused');
        // After it, the window's controls in their tab order.
        const order = table.controls
            .filter((control) => control.tabOrder !== null)
            .sort((a, b) => a.tabOrder - b.tabOrder)
            .map((control) => control.name);
        const visited = [];
        for (let step = 0; step < 5; ++step) {
            await page.keyboard.press('Tab');
            visited.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(visited, order.slice(0, 5));
        await page.keyboard.press('Shift+Tab');
        for (let step = 0; step < 4; ++step) await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'skipLink');
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'markings');
        await page.keyboard.press('Tab');
        assert.equal(
            await page.evaluate(
                () =>
                    document.getElementById('markings').contains(document.activeElement) &&
                    document.activeElement !== document.getElementById('markings'),
            ),
            true,
            'the next stop is in the view',
        );
        await page.close();
        // In English, its text is the view's language's.
        const { page: english } = await openPage();
        await english.goto(`${site.origin}/index.html?lang=en`);
        await untilReady(english);
        await english.keyboard.press('Tab');
        assert.equal(await english.locator('#skipLink').innerText(), 'Skip to the colour codes');
        await english.close();
    });

    test('"OK" says the value, the unit and the tolerance in a polite live region; the page has one h1', async () => {
        const table = await theFormTable();
        const cell = (band, caption) =>
            table.controls.find((control) => control.band === band && control.colourName === caption).name;
        const { page } = await openPage();
        await page.goto(`${site.origin}/index.html`);
        await untilReady(page);
        const region = page.locator('#windowResult');
        assert.equal(await region.getAttribute('role'), 'status');
        assert.equal(await region.textContent(), '');
        // Without band 5, OK writes no tolerance and says none.
        for (const [band, caption] of [
            [1, 'Sárga'],
            [2, 'Ibolya'],
            [3, 'Fekete'],
            [4, 'Barna'],
        ])
            await page.click(`#${cell(band, caption)}`);
        await page.click(`#${table.evaluateButton}`);
        assert.equal(await region.textContent(), 'Érték: 4.700 kOhm');
        for (const [band, caption] of [
            [1, 'Barna'],
            [2, 'Fekete'],
            [3, 'Fekete'],
            [4, 'Barna'],
            [5, 'Vörös'],
        ])
            await page.click(`#${cell(band, caption)}`);
        await page.click(`#${table.evaluateButton}`);
        assert.deepEqual(
            [await page.inputValue('#Edit6'), await page.inputValue('#Edit8'), await page.inputValue('#Edit7')],
            ['1000.000', 'Ohm', ' 2    %'],
        );
        assert.equal(await region.textContent(), 'Érték: 1000.000 Ohm, Tűrés: 2 %');
        // In the accessibility tree as a status whose text is the sentence.
        const session = await page.context().newCDPSession(page);
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const status = nodes.find(
            (node) =>
                node.role?.value === 'status' &&
                nodes.some(
                    (child) =>
                        node.childIds?.includes(child.nodeId) &&
                        child.name?.value === 'Érték: 1000.000 Ohm, Tűrés: 2 %',
                ),
        );
        assert.ok(status, 'a status holding the sentence');
        const live = status.properties.find((property) => property.name === 'live');
        assert.equal(live?.value.value, 'polite');
        assert.equal(await page.locator('h1').count(), 1, 'one h1');
        assert.equal(await page.locator('h1').textContent(), table.title);
        assert.deepEqual(await axeFaults(page), [], 'axe after OK');
        await page.close();
    });
});
