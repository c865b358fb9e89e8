// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the reader's schemes (web/site/schemes.css), in headless Chromium with the media
// emulated: a dark scheme (the markings view dark, under axe's contrast rule in the states a
// user brings it to, the window view in its own colours), forced colours (the swatches and the
// drawing in their colours, named beside them) and print (the reading alone, dark on white, the
// swatches in their colours, one A4 page as a PDF). It leaves pictures beside SCREENSHOT_PREFIX:
// -dark.png, -dark-phone.png, -forced.png, -print.png and the PDF, -print.pdf.
//
// Usage: node schemes-test.mjs SITE_DIR [SCREENSHOT_PREFIX]
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { answered, keepErrors, siteUnderTest } from './browser.mjs';

const [siteDir, shots] = process.argv.slice(2);
if (!siteDir) {
    console.error('usage: node schemes-test.mjs SITE_DIR [SCREENSHOT_PREFIX]');
    process.exit(2);
}

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const site = siteUnderTest(siteDir);

// Queries as sent: a reading of five bands, a listing (an unsure first band), a refusal.
const fiveBands = '?q=s%C3%A1rga%20ibolya%20fekete%20barna%20barna';
const listing = '?q=%3F%20ibolya%20v%C3%B6r%C3%B6s%20arany';
const refused = '?q=foo';

// A fresh page on the site in a scheme (`colorScheme`, `forcedColors`, `media`: what Playwright
// emulates), with its console errors.
async function openPage(query = '', emulated = {}, viewport = { width: 1280, height: 900 }) {
    const page = await site.browser.newPage({ viewport, locale: 'hu-HU' });
    const errors = keepErrors(page);
    await page.emulateMedia({ colorScheme: 'light', forcedColors: 'none', media: 'screen', ...emulated });
    await page.goto(`${site.origin}/index.html${query}`);
    await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
    // The reading worker's answer, once the view's region is no longer busy.
    await answered(page);
    return { page, errors };
}

// Relative luminance of a computed colour (rgb() or rgba(), alpha ignored), as WCAG reckons it.
function luminance(colour) {
    const [r, g, b] = colour
        .match(/[\d.]+/g)
        .slice(0, 3)
        .map((part) => {
            const value = Number(part) / 255;
            return value <= 0.03928 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
        });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(first, second) {
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// The computed text colour and background of the view and of its parts.
function viewColours(page) {
    return page.evaluate(() => {
        const style = (selector) => getComputedStyle(document.querySelector(selector));
        return {
            text: style('#markings').color,
            background: style('#markings').backgroundColor,
            answer: style('#answer').color,
            panel: style('#typeForm').backgroundColor,
        };
    });
}

// Every colour of the window view, by control: text, background and frame.
function windowColours(page) {
    return page.evaluate(() =>
        [document.getElementById('Form1'), ...document.querySelectorAll('#Form1 > *')].map((element) => {
            const style = getComputedStyle(element);
            return `${element.id}: ${style.color} on ${style.backgroundColor}, frame ${style.borderTopColor}`;
        }),
    );
}

// The drawn colours: each legend swatch's and chip swatch's background, each band's fill, in
// document order.
function drawnColours(page) {
    return page.evaluate(() => ({
        legend: [...document.querySelectorAll('#legend .swatch')].map(
            (swatch) => getComputedStyle(swatch).backgroundColor,
        ),
        chips: [...document.querySelectorAll('#pickers .swatch')].map(
            (swatch) => getComputedStyle(swatch).backgroundColor,
        ),
        bands: [...document.querySelectorAll('#resistorBands rect')].map((band) => getComputedStyle(band).fill),
    }));
}

// axe's colour-contrast rule over the markings view: its failures, each with its colours.
async function contrastFailures(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const result = await window.axe.run('#markings', { runOnly: { type: 'rule', values: ['color-contrast'] } });
        if (result.passes.length + result.violations.length === 0) return ['axe weighed no text'];
        return result.violations.flatMap((rule) =>
            rule.nodes.map((node) => `${node.target.join(' ')}: ${node.failureSummary}`),
        );
    });
}

describe('a dark scheme', () => {
    test('the markings view is dark, its text light; the window view keeps its colours', async () => {
        const { page: light } = await openPage(fiveBands);
        const { page: dark, errors } = await openPage(fiveBands, { colorScheme: 'dark' });
        const lightView = await viewColours(light);
        const darkView = await viewColours(dark);
        assert.ok(luminance(lightView.background) > 0.8, `light: ${lightView.background}`);
        for (const ground of [darkView.background, darkView.panel])
            assert.ok(luminance(ground) < 0.05, `dark ground ${ground}`);
        for (const text of [darkView.text, darkView.answer])
            assert.ok(contrast(text, darkView.panel) >= 7, `dark text ${text} on ${darkView.panel}`);
        // Form controls and scrollbars are drawn dark in the view, light in the window.
        assert.equal(
            await dark.evaluate(() => getComputedStyle(document.getElementById('typed')).colorScheme),
            'light dark',
        );
        assert.equal(
            await dark.evaluate(() => getComputedStyle(document.getElementById('Edit1')).colorScheme),
            'light',
        );
        assert.deepEqual(await windowColours(dark), await windowColours(light));
        assert.deepEqual(await drawnColours(dark), await drawnColours(light));
        if (shots) {
            await dark.screenshot({ path: `${shots}-dark.png`, fullPage: true });
            await dark.setViewportSize({ width: 360, height: 740 });
            await dark.screenshot({ path: `${shots}-dark-phone.png`, fullPage: true });
        }
        assert.deepEqual(errors, []);
        await light.close();
        await dark.close();
    });

    // Each state on a fresh dark page; axe weighs every text of the view on its ground.
    const states = [
        [
            'a reading of five bands',
            fiveBands,
            async (page) => assert.match(await page.textContent('#answer'), /^4K7F, /),
        ],
        ['a listing', listing, async (page) => assert.ok((await page.locator('#details .candidate').count()) > 1)],
        ['a refusal', refused, async (page) => assert.match(await page.textContent('#answer'), /^Ez nem olvasható: /)],
        [
            'the encode form, filled in and read',
            '',
            async (page) => {
                await page.fill('#encodeValue', '4k7');
                await page.fill('#encodeTolerance', '1');
                await page.click('#encodeSubmit');
                assert.match(await page.textContent('#answer'), /Sárga Ibolya Fekete Barna Barna$/);
            },
        ],
        [
            'in English, with several colours on a band',
            '?lang=en',
            async (page) => {
                await page.click('#pickers .several >> nth=0');
                await page.click('#pickers .band >> nth=0 >> input[value="Barna"]');
                await page.click('#pickers .band >> nth=0 >> input[value="Vörös"]');
                assert.equal(await page.locator('#pickers .chip:has(input:checked)').count(), 2);
            },
        ],
    ];
    for (const [state, query, reach] of states) {
        test(`AA contrast in the markings view: ${state}`, async () => {
            const { page, errors } = await openPage(query, { colorScheme: 'dark' });
            await reach(page);
            assert.deepEqual(await contrastFailures(page), []);
            assert.deepEqual(errors, []);
            await page.close();
        });
    }

    test('placeholders, disabled fields and focus rings keep their contrast too', async () => {
        const { page } = await openPage('', { colorScheme: 'dark' });
        const field = await page.evaluate(() => {
            const value = document.getElementById('encodeValue');
            const disabled = document.getElementById('encodeTempco');
            return {
                placeholder: getComputedStyle(value, '::placeholder').color,
                ground: getComputedStyle(value).backgroundColor,
                disabled: disabled.disabled,
                disabledText: getComputedStyle(disabled).color,
                disabledGround: getComputedStyle(disabled).backgroundColor,
            };
        });
        assert.ok(
            contrast(field.placeholder, field.ground) >= 4.5,
            `placeholder ${field.placeholder} on ${field.ground}`,
        );
        assert.ok(field.disabled, 'four bands have no temperature coefficient');
        assert.ok(contrast(field.disabledText, field.disabledGround) >= 4.5, "a disabled field's text");
        // The ring around what has the keyboard, against the panel it stands on (3:1 for a
        // control's outline): a field, a chip, a language link, a button.
        for (const target of ['#encodeValue', '#languages a', '#typedRead', '#bandCounts input']) {
            await page.focus(target);
            await page.keyboard.press('Shift+Tab');
            await page.keyboard.press('Tab');
            const { ring, ground } = await page.evaluate((selector) => {
                // A chip's radio is hidden; the chip around it wears the ring.
                const input = document.querySelector(`${selector}:focus-visible`);
                const focused = input?.closest('.chip') ?? input;
                const panel = focused?.closest('.panel, #markings');
                return {
                    ring: focused ? getComputedStyle(focused).outlineColor : null,
                    ground: panel ? getComputedStyle(panel).backgroundColor : null,
                };
            }, target);
            assert.ok(ring !== null, `${target} shows the keyboard's focus`);
            assert.ok(contrast(ring, ground) >= 3, `${target}: ring ${ring} on ${ground}`);
        }
        await page.close();
    });
});

describe('forced colours', () => {
    test('the swatches and the bands keep their colours, framed, their names beside them', async () => {
        const { page: light } = await openPage(fiveBands);
        const { page: forced, errors } = await openPage(fiveBands, { forcedColors: 'active' });
        assert.equal(await forced.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
        const colours = await drawnColours(light);
        assert.equal(colours.legend.length, 5);
        assert.ok(new Set(colours.legend).size >= 4, `five bands' colours: ${colours.legend}`);
        assert.deepEqual(await drawnColours(forced), colours);
        // The rest takes the system's colours: the view's own purple is gone from its heading.
        const heading = await forced.evaluate(() => getComputedStyle(document.getElementById('markingsTitle')).color);
        assert.notEqual(
            heading,
            await light.evaluate(() => getComputedStyle(document.getElementById('markingsTitle')).color),
        );
        const entries = await forced.evaluate(() =>
            [...document.querySelectorAll('#legend li:not(.note)')].map((item) => {
                const swatch = item.querySelector('.swatch').getBoundingClientRect();
                const name = item.querySelector('.name');
                const box = name.getBoundingClientRect();
                return {
                    name: name.textContent,
                    text: getComputedStyle(item).color,
                    frame: getComputedStyle(item.querySelector('.swatch')).borderTopColor,
                    beside:
                        box.left >= swatch.right &&
                        box.left - swatch.right < 16 &&
                        box.top < swatch.bottom &&
                        box.bottom > swatch.top,
                };
            }),
        );
        assert.deepEqual(
            entries.map((entry) => entry.name),
            ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna'],
        );
        for (const entry of entries) {
            assert.ok(entry.beside, `${entry.name}'s name beside its swatch`);
            assert.equal(entry.frame, entry.text, `${entry.name}'s swatch framed in the text's colour`);
        }
        if (shots) await forced.screenshot({ path: `${shots}-forced.png`, fullPage: true });
        assert.deepEqual(errors, []);
        await light.close();
        await forced.close();
    });
});

describe('print', () => {
    // A dark screen's print is dark on white too.
    for (const colorScheme of ['light', 'dark']) {
        test(`from a ${colorScheme} screen: the reading alone, dark on light, its swatches in their colours`, async () => {
            const { page: screen } = await openPage(fiveBands);
            const { page, errors } = await openPage(fiveBands, { colorScheme, media: 'print' });
            for (const hidden of ['#Form1', '#pickForm', '#typeForm', '#encodeForm', '#languages', '#markingsIntro'])
                assert.equal(await page.isVisible(hidden), false, `${hidden} printed`);
            for (const shown of ['#resistor', '#legend', '#answer', '#details .facts'])
                assert.equal(await page.isVisible(shown), true, `${shown} not printed`);
            const view = await viewColours(page);
            for (const text of [view.text, view.answer])
                assert.ok(luminance(text) < 0.05, `${colorScheme}: printed text ${text}`);
            assert.ok(luminance(view.background) > 0.9, `${colorScheme}: printed ground ${view.background}`);
            const inks = await page.evaluate(() =>
                [...document.querySelectorAll('#markings *')]
                    .filter(
                        (element) =>
                            element.checkVisibility() &&
                            element.childNodes.length > 0 &&
                            [...element.childNodes].some(
                                (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim(),
                            ),
                    )
                    .map((element) => getComputedStyle(element).color),
            );
            assert.ok(inks.length > 10);
            for (const ink of new Set(inks))
                assert.ok(contrast(ink, 'rgb(255, 255, 255)') >= 7, `${colorScheme}: ink ${ink} on white`);
            const printed = await drawnColours(page);
            assert.deepEqual(printed.legend, (await drawnColours(screen)).legend);
            assert.equal(
                await page.evaluate(() => getComputedStyle(document.querySelector('#legend .swatch')).printColorAdjust),
                'exact',
            );
            if (shots && colorScheme === 'dark') await page.screenshot({ path: `${shots}-print.png`, fullPage: true });
            assert.deepEqual(errors, []);
            await screen.close();
            await page.close();
        });
    }

    test('a reading of five bands prints on one A4 page', async () => {
        // As the browser prints: in print media (emulated as screen, the PDF would be too).
        const { page } = await openPage(fiveBands, { media: 'print' });
        const pdf = await page.pdf({ format: 'A4' });
        if (shots) fs.writeFileSync(`${shots}-print.pdf`, pdf);
        // Each page is one object of /Type /Page (the tree's nodes are /Pages).
        const pages = pdf.toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) ?? [];
        assert.equal(pages.length, 1);
        await page.close();
    });
});
