// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module (bindings.cpp), the very build the browser loads, here in node: the
// window's reading through its state object, szinkod's run against the native szinkod as a
// process, the form table and identity the page is laid out from, and the marking table the
// markings view's pickers are built from.
//
// Usage: node bindings-test.mjs BINDINGS_JS IDENTITY_TXT NATIVE_SZINKOD
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [bindingsJs, identityTxt, nativeSzinkod] = process.argv.slice(2);
if (!nativeSzinkod) {
    console.error('usage: node bindings-test.mjs BINDINGS_JS IDENTITY_TXT NATIVE_SZINKOD');
    process.exit(2);
}

// Node takes a file for an ES module by its .mjs name, and cannot fetch the wasm as a browser
// does: it is handed over.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bindings-'));
const copy = path.join(scratch, 'bindings.mjs');
fs.copyFileSync(bindingsJs, copy);
const { default: loadBindings } = await import(pathToFileURL(copy).href);
fs.rmSync(scratch, { recursive: true });
const core = await loadBindings({ wasmBinary: fs.readFileSync(bindingsJs.replace(/\.js$/, '.wasm')) });

let failures = 0;
function check(name, test) {
    try {
        test();
    } catch (error) {
        failures += 1;
        console.log(`FAIL: ${name}\n${error.message}`);
    }
}

const table = core.formTable();
const identity = Object.fromEntries(
    fs.readFileSync(identityTxt, 'utf8').trim().split('\n').map((line) => line.split(/=(.*)/s).slice(0, 2)));
// A colour's index by its caption, as the grid's cells name it.
function colourNamed(caption) {
    const cell = table.controls.find((control) => control.colourName === caption);
    assert.ok(cell, `no cell of ${caption}`);
    return cell.colour;
}
// A fresh state with these captions picked in bands 1, 2, ...: whether each pick was taken.
function windowWith(captions) {
    const state = new core.WindowState();
    const taken = captions.map((caption, index) => state.pick(index + 1, colourNamed(caption)));
    return { state, taken };
}
const nothing = ['', '', '', '', '', '  0.000', '', 'Ohm'];

check('the worked result: Sárga, Ibolya, Fekete, Barna, Barna and OK', () => {
    const { state, taken } = windowWith(['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna']);
    assert.deepEqual(taken, [true, true, true, true, true]);
    assert.deepEqual(state.boxes(), ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna', '', '', '']);
    const shown = ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna', '  4.700', ' 1    %', 'kOhm'];
    assert.deepEqual(state.evaluate(), shown);
    assert.deepEqual(state.evaluate(), shown, 'a second OK');
    state.delete();
});

check('a band keeps its last pick until another; OK reads the state anew', () => {
    const { state } = windowWith(['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna']);
    state.evaluate();
    assert.equal(state.pick(4, colourNamed('Vörös')), true);
    assert.deepEqual(state.evaluate(), ['Sárga', 'Ibolya', 'Fekete', 'Vörös', 'Barna', ' 47.000', ' 1    %', 'kOhm']);
    state.delete();
});

check('OK with nothing picked', () => {
    const state = new core.WindowState();
    assert.deepEqual(state.boxes(), ['', '', '', '', '', '', '', '']);
    assert.deepEqual(state.evaluate(), nothing);
    state.delete();
});

check('inactive cells and places outside the grid are refused and change nothing', () => {
    const state = new core.WindowState();
    const refused = [
        [1, colourNamed('Fekete')], [5, colourNamed('Arany')], [5, colourNamed('Fehér')],
        [0, colourNamed('Barna')], [6, colourNamed('Barna')], [1, -1], [1, 12],
    ];
    for (const [band, colour] of refused) {
        assert.equal(state.pick(band, colour), false, `band ${band}, colour ${colour}`);
        assert.deepEqual(state.written(), [], `band ${band}, colour ${colour} writes no box`);
    }
    assert.deepEqual(state.evaluate(), nothing);
    state.delete();
});

check('written() names the boxes the last pick or OK wrote, and no other', () => {
    const state = new core.WindowState();
    assert.deepEqual(state.written(), []);
    state.pick(2, colourNamed('Fekete'));
    assert.deepEqual(state.written(), [2]);
    state.pick(2, colourNamed('Fekete'));
    assert.deepEqual(state.written(), [2], 'the same colour again');
    state.evaluate();
    assert.deepEqual(state.written(), [6, 8], 'OK without a tolerance');
    state.pick(5, colourNamed('Barna'));
    assert.deepEqual(state.written(), [5]);
    state.evaluate();
    assert.deepEqual(state.written(), [6, 7, 8], 'OK with a tolerance');
    state.delete();
});

// Words for run(), each as the native szinkod takes them on its command line.
const commandLines = [
    ['sárga', 'ibolya', 'fekete', 'barna', 'barna'],
    ['--json', 'sárga', 'ibolya', 'fekete', 'barna', 'barna'],
    ['--json', 'barna/vörös', 'fekete', 'fekete', 'barna', 'barna'],
    ['--json', '4K7J'],
    ['--json', '--encode', '4.7k', '1%'],
    ['472'],
    ['--version'],
    ['--help'],
    [],
    ['sárgás', 'ibolya', 'fekete', 'barna', 'barna'],
    ['--bogus'],
    ['Ω', '<b>', '"', '\\'],
];
check('run gives the native szinkod\'s bytes and status', () => {
    for (const words of commandLines) {
        const native = spawnSync(nativeSzinkod, words);
        const ran = core.run(words);
        const line = `szinkod ${words.join(' ')}`;
        assert.equal(ran.status, native.status, `${line}: status`);
        assert.deepEqual(Buffer.from(ran.stdout, 'utf8'), native.stdout, `${line}: stdout`);
        assert.deepEqual(Buffer.from(ran.stderr, 'utf8'), native.stderr, `${line}: stderr`);
    }
    assert.equal(JSON.parse(core.run(['--json', 'sárga', 'ibolya', 'fekete', 'barna', 'barna']).stdout).iec, '4K7F');
});

check('the identity is the build\'s', () => {
    assert.equal(table.title, identity.title);
    assert.equal(table.version, identity.version);
});

check('the form table names every control once, and tab order runs through the focusable ones', () => {
    const names = table.controls.map((control) => control.name);
    assert.equal(new Set(names).size, names.length, 'a name twice');
    const expected = [];
    for (let n = 1; n <= 62; ++n) expected.push(`Button${n}`);
    for (let n = 1; n <= 8; ++n) expected.push(`Edit${n}`, `Label${n}`);
    assert.deepEqual([...names].sort(), expected.sort());
    const orders = table.controls.filter((control) => control.kind !== 'label').map((control) => control.tabOrder);
    assert.equal(orders.length, table.focusableCount);
    assert.deepEqual([...orders].sort((a, b) => a - b), [...Array(70).keys()]);
    for (const label of table.controls.filter((control) => control.kind === 'label'))
        assert.equal(label.tabOrder, null, label.name);
});

check('the grid: five bands of twelve colours, the inactive cells dashed', () => {
    const cells = table.controls.filter((control) => control.band !== undefined);
    assert.equal(cells.length, 60);
    const offered = [1, 2, 3, 4, 5].map((band) => cells.filter((cell) => cell.band === band && cell.offered).length);
    assert.deepEqual(offered, [9, 10, 10, 12, 5]);
    for (const cell of cells) {
        assert.equal(cell.caption, cell.offered ? cell.colourName : '----------', cell.name);
        assert.deepEqual([cell.width, cell.height], [65, 25], cell.name);
    }
    const blackInBand1 = cells.find((cell) => cell.band === 1 && cell.colourName === 'Fekete');
    assert.equal(blackInBand1.offered, false);
});

check('the window\'s place, size and look in the table', () => {
    assert.deepEqual([table.width, table.height], [505, 400]);
    assert.equal(table.windowLook.background, '#800080');
    const ok = table.controls.find((control) => control.name === table.evaluateButton);
    assert.deepEqual([ok.kind, ok.caption, ok.left, ok.top, ok.width, ok.height], ['button', 'OK', 400, 232, 105, 65]);
    const exit = table.controls.find((control) => control.name === table.exitButton);
    assert.equal(exit.caption, 'Kilépés');
    assert.equal(exit.look, null, 'the window\'s font');
    const value = table.controls.find((control) => control.name === 'Label8');
    assert.deepEqual(value.look, { pixelSize: 19, bold: true, underline: false, colour: '#ffff00', background: '#0000ff' });
    assert.equal(value.caption, ' Érték :     ');
});

// Words with one band that does not take its colour, and that band: szinkod refuses them and
// names every colour the band takes, which is what the marking table offers there.
const refusedBands = [
    [['fekete', 'vörös', 'vörös', 'arany'], 1],
    [['barna', 'fekete', 'rózsaszín', 'barna', 'barna'], 3],
    [['fehér', 'fehér', 'fehér', 'fehér'], 4],
    [['barna', 'fekete', 'vörös', 'arany', 'ezüst'], 5],
    [['barna', 'fekete', 'fekete', 'barna', 'barna', 'fehér'], 6],
];
check('a band word names its colours as szinkod parses it', () => {
    const cases = [
        ['barna/voros', 4, 1, ['Barna', 'Vörös']],
        ['BROWN/brown', 4, 1, ['Barna']],
        ['?', 4, 2, ['?']],
        ['-', 5, 1, [null]],
        ['-', 4, 1, null],
        ['foo', 4, 1, null],
        ['barna/foo', 4, 1, null],
    ];
    for (const [word, count, band, colours] of cases)
        assert.deepEqual(core.bandWordColours(word, count, band), colours, `${word} in band ${band} of ${count}`);
});

check('the marking table offers in each band what szinkod takes there', () => {
    const markings = core.markingTable();
    const captions = markings.colours.map((colour) => colour.caption);
    assert.deepEqual(captions.slice(0, 12), [...Array(12).keys()].map((index) =>
        table.controls.find((control) => control.colour === index).colourName), 'the window\'s captions first');
    assert.equal(captions.length, 13);
    assert.deepEqual(markings.markings.map((marking) => marking.bandCount), [3, 4, 5, 6]);
    for (const [words, band] of refusedBands) {
        const native = spawnSync(nativeSzinkod, words, { encoding: 'utf8' });
        const takes = native.stderr.match(new RegExp(`band ${band} takes (.*)\n`));
        assert.ok(takes, `szinkod ${words.join(' ')}: ${native.stderr}`);
        const named = takes[1].replace(/ or -$/, '').split(/, | or /);
        const marking = markings.markings.find((entry) => entry.bandCount === words.length);
        assert.deepEqual(marking.bands[band - 1].offers.map((index) => captions[index]), named, words.join(' '));
    }
    const roles = markings.markings.map((marking) => marking.bands.map((band) => band.role).join(' '));
    assert.deepEqual(roles, [
        'firstDigit digit multiplier',
        'firstDigit digit multiplier tolerance',
        'firstDigit digit digit multiplier tolerance',
        'firstDigit digit digit multiplier tolerance temperatureCoefficient',
    ]);
});

if (failures > 0) {
    console.log(`the page's module: ${failures} check(s) failed`);
    process.exit(1);
}
console.log('the page\'s module: the window\'s reading, szinkod\'s run, the form table and the marking table hold');
