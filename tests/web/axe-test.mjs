// SPDX-License-Identifier: GPL-3.0-or-later
// The page (build/web/site) under axe-core's WCAG 2.1 A and AA rules in headless Chromium, the
// whole document in the states a user brings it to, and the names a screen reader hears for the
// window's cells and boxes, read from Chromium's own accessibility tree.
//
// Usage: node axe-test.mjs SITE_DIR
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { answered, formTableOf, keepErrors, siteUnderTest } from './browser.mjs';

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
    console.error('usage: node axe-test.mjs SITE_DIR');
    process.exit(2);
}

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const wcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

const site = siteUnderTest(siteDir);

// A fresh page on the site, with its console errors (a refused script or style among them).
async function openPage(viewport = { width: 800, height: 600 }, device = {}, query = '') {
    const page = await site.browser.newPage({ viewport, locale: 'hu-HU', ...device });
    const errors = keepErrors(page);
    await page.goto(`${site.origin}/index.html${query}`);
    await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
    await page.waitForSelector('#markings[data-ready="true"]', { state: 'attached', timeout: 10000 });
    await answered(page);
    return { page, errors };
}

// axe's violations of the WCAG 2.1 A and AA rules over the whole document, each node with its
// element's id, whether it lies in #Form1, and for a contrast its colours. axe goes in as the
// devtools evaluate code, so the page's policy stays as it is: no script tag, no eval.
async function violations(page) {
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
    return page.evaluate(async (tags) => {
        const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: tags },
            resultTypes: ['violations'],
        });
        return {
            ruleCount: result.passes.length + result.violations.length + result.incomplete.length,
            violations: result.violations.map((rule) => ({
                id: rule.id,
                help: rule.help,
                nodes: rule.nodes.map((node) => {
                    const element = document.querySelector(node.target[0]);
                    const colours = [...node.any, ...node.all, ...node.none]
                        .map((check) => check.data)
                        .find((data) => data?.fgColor);
                    return {
                        target: node.target.join(' '),
                        summary: node.failureSummary,
                        id: element?.id ?? null,
                        inWindow: Boolean(element?.closest('#Form1')),
                        pair: colours ? [colours.fgColor, colours.bgColor] : null,
                    };
                }),
            })),
        };
    }, wcagTags);
}

// '#rrggbb' of a computed CSS colour.
function hexOf(rgb) {
    const [r, g, b] = rgb.match(/\d+/g).map(Number);
    return `#${[r, g, b].map((part) => part.toString(16).padStart(2, '0')).join('')}`;
}

// The window's own colour pairs, by control: its text colour over its background, or over the
// face the page draws for a button, which the window leaves to the desktop's theme.
async function windowPairs(page, table) {
    const face = hexOf(
        await page.evaluate(
            (name) => getComputedStyle(document.getElementById(name)).backgroundColor,
            table.evaluateButton,
        ),
    );
    const pairs = new Map();
    for (const control of table.controls) {
        const look = control.look ?? table.windowLook;
        const background = control.look?.background ?? (control.kind === 'button' ? face : null);
        if (background !== null) pairs.set(control.name, [look.colour, background]);
    }
    return pairs;
}

// Fails on every violation but a contrast of a window's control in its own colours, with a
// list of them; returns the controls whose colours axe found too faint.
async function assertOnlyWindowColours(page, table, state) {
    const { ruleCount, violations: found } = await violations(page);
    assert.ok(ruleCount > 10, `${state}: axe ran ${ruleCount} rules`);
    const pairs = await windowPairs(page, table);
    const faults = [];
    const faint = [];
    for (const rule of found) {
        for (const node of rule.nodes) {
            const own = pairs.get(node.id);
            const windowColours =
                rule.id === 'color-contrast' &&
                node.inWindow &&
                own !== undefined &&
                node.pair !== null &&
                node.pair[0] === own[0] &&
                node.pair[1] === own[1];
            if (windowColours) faint.push(node.id);
            else
                faults.push(
                    `${rule.id} at ${node.target}: ${rule.help}\n    ${node.summary?.replace(/\n/g, '\n    ')}`,
                );
        }
    }
    assert.equal(faults.length, 0, `${state}: ${faults.length} violation(s)\n  ${faults.join('\n  ')}`);
    return faint;
}

// The window's worked result, as cells by band and colour caption, from the form table.
function cellOf(table, band, caption) {
    const cell = table.controls.find((control) => control.band === band && control.colourName === caption);
    assert.ok(cell, `no cell ${caption} in band ${band}`);
    return cell.name;
}
const workedPicks = ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna'];

describe("the page under axe's WCAG 2.1 A and AA rules", () => {
    // Each state is reached on a fresh page; only the window's own colour pairs may be too faint.
    const phone = { viewport: { width: 360, height: 740 }, device: { isMobile: true, hasTouch: true } };
    const narrowPhone = { viewport: { width: 320, height: 640 }, device: { isMobile: true, hasTouch: true } };
    const states = [
        ['fresh, at 800 x 600', {}, async () => {}],
        [
            'after picks and OK',
            {},
            async (page, table) => {
                for (const [index, caption] of workedPicks.entries())
                    await page.click(`#${cellOf(table, index + 1, caption)}`);
                await page.click(`#${table.evaluateButton}`);
                assert.equal(await page.inputValue('#Edit6'), '  4.700');
            },
        ],
        [
            'with an inactive cell clicked',
            {},
            async (page, table) => {
                const inactive = table.controls.find((control) => control.band !== undefined && !control.offered);
                await page.click(`#${inactive.name}`);
                assert.equal(await page.getAttribute('#Form1', 'data-beeps'), '1');
            },
        ],
        [
            "with Kilépés's note shown",
            {},
            async (page, table) => {
                await page.click(`#${table.exitButton}`);
                assert.equal(await page.isVisible('#closeNote'), true);
            },
        ],
        [
            'on a 360 px touch screen',
            phone,
            async (page, table) => {
                await page.tap(`#${cellOf(table, 1, 'Sárga')}`);
                await page.tap(`#${table.evaluateButton}`);
            },
        ],
        // The markings view with each kind of answer, in each language: a reading, a listing of
        // candidates, a refusal, a printed code, an encoding, and a reading on a phone.
        ...['hu', 'en'].flatMap((language) => [
            [
                `in ${language}, with a reading of four bands`,
                { query: `?q=s%C3%A1rga%20ibolya%20v%C3%B6r%C3%B6s%20arany&lang=${language}` },
                async (page) => assert.match(await page.textContent('#answer'), /4K7J/),
            ],
            [
                `in ${language}, with the candidates for an unsure band`,
                { query: `?q=%3F%20ibolya%20v%C3%B6r%C3%B6s%20arany&lang=${language}` },
                async (page) => assert.ok((await page.locator('#details .candidate').count()) > 1),
            ],
            [
                `in ${language}, with a long listing's second page`,
                { query: `?q=barna%2Fv%C3%B6r%C3%B6s%20%3F%20%3F%20arany&lang=${language}` },
                async (page) => {
                    await page.click('#details .turn[data-turn="next"]');
                    await answered(page);
                    assert.match(await page.textContent('#details .range'), /51–100/);
                },
            ],
            [
                `in ${language}, with words the view refuses`,
                { query: `?q=foo&lang=${language}` },
                async (page) =>
                    assert.match(
                        await page.textContent('#answer'),
                        language === 'hu' ? /^Ez nem olvasható: / : /^This cannot be read: /,
                    ),
            ],
            [
                `in ${language}, with a printed code`,
                { query: `?q=01C&lang=${language}` },
                async (page) => assert.match(await page.textContent('#answer'), /10K/),
            ],
            [
                `in ${language}, with a value encoded`,
                { query: `?lang=${language}` },
                async (page) => {
                    await page.fill('#encodeValue', '4k7');
                    await page.fill('#encodeTolerance', '1');
                    await page.click('#encodeForm button');
                    assert.match(await page.textContent('#answer'), /Sárga Ibolya Fekete Barna Barna$/);
                },
            ],
            [
                `in ${language}, with a reading on a 360 px touch screen`,
                { ...phone, query: `?q=barna%20fekete%20fekete%20barna%20barna&lang=${language}` },
                async (page) => {
                    assert.match(await page.textContent('#answer'), /1K0F/);
                    assert.equal(await page.getAttribute('html', 'lang'), language);
                },
            ],
            // On the narrowest phone: six bands, look-alike colours, an encoding's link, the
            // tolerance asked for, and the colour chart in its narrow layout.
            [
                `in ${language}, with six bands at 320 px`,
                { ...narrowPhone, query: `?q=barna%20fekete%20fekete%20barna%20barna%20barna&lang=${language}` },
                async (page) => assert.match(await page.textContent('#answer'), /1K0F/),
            ],
            [
                `in ${language}, with look-alike colours at 320 px`,
                {
                    ...narrowPhone,
                    query: `?q=barna%2Fv%C3%B6r%C3%B6s%2Fnarancs%20fekete%20fekete%20barna%20barna&lang=${language}`,
                },
                async (page) => assert.ok((await page.locator('#details .candidate').count()) > 1),
            ],
            [
                `in ${language}, with an encoding's address at 320 px`,
                { ...narrowPhone, query: `?encode=4k7&tolerance=1&bands=5&lang=${language}` },
                async (page) => assert.match(await page.textContent('#answer'), /Sárga Ibolya Fekete Barna Barna$/),
            ],
            [
                `in ${language}, with the tolerance asked for`,
                { query: `?lang=${language}` },
                async (page) => {
                    await page.fill('#encodeValue', '4k7');
                    await page.click('#encodeForm button');
                    assert.match(
                        await page.textContent('#answer'),
                        language === 'hu' ? /tűrés kell/ : /needs a tolerance/,
                    );
                },
            ],
            [
                `in ${language}, with the colour chart in sight at 320 px`,
                { ...narrowPhone, query: `?lang=${language}` },
                async (page) => {
                    await page.locator('#markings .chart').scrollIntoViewIfNeeded();
                    assert.equal(await page.locator('#markings .chartTable tbody tr').count(), 13);
                },
            ],
        ]),
    ];
    for (const [state, { viewport, device, query }, reach] of states) {
        test(state, async () => {
            const { page, errors } = await openPage(viewport, device, query);
            const table = await formTableOf(page);
            await reach(page, table);
            const faint = await assertOnlyWindowColours(page, table, state);
            // The allowance is not empty: axe did weigh the window's colours (red on lime).
            assert.ok(faint.includes('Label6'), `${state}: axe found the credit line's colours fine`);
            assert.deepEqual(errors, [], `${state}: console errors`);
            await page.close();
        });
    }
});

// Name and description of an element as Chromium's accessibility tree has them.
async function accessibleOf(session, id) {
    const { root } = await session.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
    const { nodes } = await session.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes[0];
    return { role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '' };
}

describe('what a screen reader hears', () => {
    test('every cell says its band and its colour, every box its meaning', async () => {
        const { page } = await openPage();
        const table = await formTableOf(page);
        const session = await page.context().newCDPSession(page);
        await session.send('DOM.enable');
        await session.send('Accessibility.enable');
        const heard = new Map();
        for (const control of table.controls.filter((c) => c.band !== undefined || c.kind === 'edit'))
            heard.set(control.name, await accessibleOf(session, control.name));

        // A cell is a button named by its caption; its description gives the band, and for an
        // inactive cell, whose caption is a dash line, the colour of its row.
        const cells = table.controls.filter((control) => control.band !== undefined);
        assert.equal(cells.length, 60);
        for (const cell of cells) {
            const { role, name, description } = heard.get(cell.name);
            const said = `${name} ${description}`;
            assert.equal(role, 'button', cell.name);
            assert.notEqual(name.trim(), '', `${cell.name} has a name`);
            assert.ok(said.includes(`${cell.band}. színsáv`), `${cell.name} says band ${cell.band}: "${said}"`);
            assert.ok(said.includes(cell.colourName), `${cell.name} says ${cell.colourName}: "${said}"`);
            if (cell.offered) assert.equal(name, cell.colourName, `${cell.name} is named by its colour`);
            else assert.ok(description.includes('nem választható'), `${cell.name} says it cannot be chosen: "${said}"`);
        }

        // A few as the window says them, written out here.
        const written = [
            ['Button7', 'Sárga', '1. színsáv, első számjegy'],
            ['Button15', 'Fekete', '2. színsáv, második számjegy'],
            ['Button48', 'Fehér', '4. színsáv, szorzó'],
            ['Button2', '----------', '1. színsáv, első számjegy: Ezüst ebben a sávban nem választható'],
            ['Button62', '----------', '5. színsáv, tűrés: Fehér ebben a sávban nem választható'],
        ];
        for (const [name, caption, description] of written)
            assert.deepEqual(heard.get(name), { role: 'button', name: caption, description }, name);

        // Every box is a text box named by the form table, its band's number in a band's box.
        const boxes = table.controls.filter((control) => control.kind === 'edit');
        assert.equal(boxes.length, 8);
        for (const box of boxes) {
            const { role, name, description } = heard.get(box.name);
            assert.equal(role, 'textbox', box.name);
            assert.equal(name, box.accessibleName, `${box.name}'s name`);
            assert.equal(description, box.accessibleDescription, `${box.name}'s description`);
        }
        const boxNames = [
            ['Edit1', '1.Szinsáv', 'Az 1. sávban választott szín'],
            ['Edit5', '5.Szinsáv', 'Az 5. sávban választott szín'],
            ['Edit6', 'Érték', ''],
            ['Edit7', 'Tűrés %', ''],
            ['Edit8', 'Mértékegység', ''],
        ];
        for (const [name, accessibleName, description] of boxNames)
            assert.deepEqual(heard.get(name), { role: 'textbox', name: accessibleName, description }, name);

        // Playwright's own reading of the names agrees.
        assert.equal(
            await page.getByRole('textbox', { name: 'Mértékegység', exact: true }).getAttribute('id'),
            'Edit8',
        );
        assert.equal(
            await page.getByRole('button', { name: 'OK', exact: true }).getAttribute('id'),
            table.evaluateButton,
        );
        await page.close();
    });
});
