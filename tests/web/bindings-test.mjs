// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module (bindings.cpp), the very build the browser loads, here in node: the
// window's reading through its own module's state, the form table and identity the page is laid out
// from, and the markings view's Reader in both languages: its marking table against what the
// native szinkod takes in each band, its readings' ohms and colours against the native szinkod's
// JSON, the languages tags name, and the catalogue's messages.
//
// Usage: node bindings-test.mjs BINDINGS_JS IDENTITY_TXT NATIVE_SZINKOD
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parityCommandLines, parityListFile, shellWords } from './parity-command-lines.mjs';

// The identity comes from the build (cmake/Identity.cmake), as arguments.
const [bindingsJs, nativeSzinkod, title, version] = process.argv.slice(2);
if (!version) {
    console.error('usage: node bindings-test.mjs BINDINGS_JS NATIVE_SZINKOD TITLE VERSION');
    process.exit(2);
}

// Node takes a file for an ES module by its .mjs name, and cannot fetch the wasm as a browser
// does: it is handed over.
// The window's own module beside it, with the page's script that wraps it.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bindings-'));
async function importCopy(file, name) {
    const copy = path.join(scratch, name);
    fs.copyFileSync(file, copy);
    return import(pathToFileURL(copy).href);
}
const siteDir = path.dirname(bindingsJs);
const { default: loadBindings } = await importCopy(bindingsJs, 'bindings.mjs');
const { default: loadWindowModule } = await importCopy(path.join(siteDir, 'window-module.js'), 'window-module.mjs');
const { windowStateOf } = await importCopy(path.join(siteDir, 'window-state.js'), 'window-state.mjs');
fs.rmSync(scratch, { recursive: true });
const core = await loadBindings({ wasmBinary: fs.readFileSync(bindingsJs.replace(/\.js$/, '.wasm')) });
// The window's module holds one window: each check that needs a fresh one loads it anew.
const windowModuleBinary = fs.readFileSync(path.join(siteDir, 'window-module.wasm'));
const newWindowState = async () => windowStateOf(await loadWindowModule({ wasmBinary: windowModuleBinary }));

const table = core.formTable();
const identity = { title, version };
// A colour's index by its caption, as the grid's cells name it.
function colourNamed(caption) {
    const cell = table.controls.find((control) => control.colourName === caption);
    assert.ok(cell, `no cell of ${caption}`);
    return cell.colour;
}
// A fresh state with these captions picked in bands 1, 2, ...: whether each pick was taken.
async function windowWith(captions) {
    const state = await newWindowState();
    const taken = captions.map((caption, index) => state.pick(index + 1, colourNamed(caption)));
    return { state, taken };
}
const nothing = ['', '', '', '', '', '  0.000', '', 'Ohm'];

describe("the window's reading, in the window's own module", () => {
    test('the worked result: Sárga, Ibolya, Fekete, Barna, Barna and OK', async () => {
        const { state, taken } = await windowWith(['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna']);
        assert.deepEqual(taken, [true, true, true, true, true]);
        assert.deepEqual(state.boxes(), ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna', '', '', '']);
        const shown = ['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna', '  4.700', ' 1    %', 'kOhm'];
        assert.deepEqual(state.evaluate(), shown);
        assert.deepEqual(state.evaluate(), shown, 'a second OK');
    });

    test('a band keeps its last pick until another; OK reads the state anew', async () => {
        const { state } = await windowWith(['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna']);
        state.evaluate();
        assert.equal(state.pick(4, colourNamed('Vörös')), true);
        assert.deepEqual(state.evaluate(), [
            'Sárga',
            'Ibolya',
            'Fekete',
            'Vörös',
            'Barna',
            ' 47.000',
            ' 1    %',
            'kOhm',
        ]);
    });

    test('OK with nothing picked', async () => {
        const state = await newWindowState();
        assert.deepEqual(state.boxes(), ['', '', '', '', '', '', '', '']);
        assert.deepEqual(state.evaluate(), nothing);
    });

    test('inactive cells and places outside the grid are refused and change nothing', async () => {
        const state = await newWindowState();
        const refused = [
            [1, colourNamed('Fekete')],
            [5, colourNamed('Arany')],
            [5, colourNamed('Fehér')],
            [0, colourNamed('Barna')],
            [6, colourNamed('Barna')],
            [1, -1],
            [1, 12],
        ];
        for (const [band, colour] of refused) {
            assert.equal(state.pick(band, colour), false, `band ${band}, colour ${colour}`);
            assert.deepEqual(state.written(), [], `band ${band}, colour ${colour} writes no box`);
        }
        assert.deepEqual(state.evaluate(), nothing);
    });

    test('written() names the boxes the last pick or OK wrote, and no other', async () => {
        const state = await newWindowState();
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
    });

    test("result() says what OK gave in the window's captions, the tolerance once OK wrote it", async () => {
        const cases = [
            [['Sárga', 'Ibolya', 'Fekete', 'Barna', 'Barna'], 'Érték: 4.700 kOhm, Tűrés: 1 %'],
            [['Sárga', 'Ibolya', 'Fekete', 'Vörös'], 'Érték: 47.000 kOhm'],
            [[], 'Érték: 0.000 Ohm'],
        ];
        for (const [captions, said] of cases) {
            const { state } = await windowWith(captions);
            state.evaluate();
            assert.equal(state.result(), said, captions.join(' '));
        }
    });
});

const english = new core.Reader(core.Language.English);
const hungarian = new core.Reader(core.Language.Hungarian);

// The native szinkod's JSON of these arguments, in the C locale, or null where it refuses them.
function nativeJson(args) {
    const ran = spawnSync(nativeSzinkod, args, { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
    return ran.status === 0 ? JSON.parse(ran.stdout) : null;
}

// The plain ohms in the facts of an English answer: "4.7 kΩ (4700 Ω)" gives 4700, "10 Ω" 10.
function plainOhms(text) {
    const found = /\(([\d.]+) Ω\)$/.exec(text) ?? /^([\d.]+) Ω$/.exec(text);
    assert.ok(found, `no ohms in "${text}"`);
    return Number(found[1]);
}

function factOf(answer, term) {
    return answer.sections.flat().find((fact) => fact.term === term)?.text ?? null;
}

describe("the markings view's readers", () => {
    test("the readers speak no command line of szinkod's, and none of its help", () => {
        for (const reader of [english, hungarian]) {
            for (const words of [['foo'], ['barna'], ['barna', 'barna'], ['?', '?', '?', '?', '?', '?', '?']]) {
                const { summary } = reader.read(words);
                assert.ok(!/--[a-z]|szinkod:/.test(summary), `${words.join(' ')}: "${summary}"`);
            }
        }
    });

    // Band words and codes the page reads, each as the native szinkod takes them: the command lines
    // of the parity list that begin with no option.
    const readings = parityCommandLines()
        .map(({ words }) => words)
        .filter((words) => words.length > 0 && !words[0].startsWith('-'));
    test('the parity list has readings of every kind', () => {
        assert.ok(readings.length >= 30, `${readings.length} readings`);
        for (const kind of ['4K7J', 'barna/vörös fekete fekete barna barna', 'sárga ibolya ? arany', 'foo'])
            assert.ok(
                readings.some((words) => words.join(' ') === kind),
                kind,
            );
    });
    test("each reading has the native szinkod's ohms and colours", () => {
        for (const words of readings) {
            const line = words.join(' ');
            const json = nativeJson(['--json', '--', ...words]);
            const answer = english.read(words);
            if (json === null) {
                assert.equal(answer.kind, 'refusal', line);
            } else if ('code' in json) {
                assert.equal(answer.kind, 'code', line);
                const values = answer.sections.map((facts) => facts.find((fact) => fact.term === 'Value').text);
                assert.deepEqual(
                    values.map(plainOhms),
                    json.readings.map((reading) => reading.ohms),
                    line,
                );
            } else if ('readings' in json) {
                assert.equal(answer.kind, 'listing', line);
                assert.deepEqual(
                    answer.listing.candidates.map((candidate) => candidate.colours),
                    json.readings.map((reading) => reading.colours),
                    line,
                );
            } else {
                assert.equal(answer.kind, 'reading', line);
                assert.deepEqual(
                    answer.drawing.bands,
                    json.colours.map((caption) => (caption === null ? [] : [caption])),
                    line,
                );
                const value = factOf(answer, 'Value');
                assert.equal(value === null ? null : plainOhms(value), json.ohms, line);
                assert.equal(factOf(answer, 'IEC code'), json.iec, line);
                const window =
                    json.value === null ? null : { value: json.value, unit: json.unit, tolerance: json.tolerance };
                assert.deepEqual(answer.window, window, `${line}: the window's texts`);
            }
        }
    });

    // Values to encode, as the native szinkod's --encode takes them.
    const encodings = [
        [5, '4k7', '1', null],
        [4, 'R47', '5', null],
        [6, '10k', '0.1', '25'],
        [3, '4k7', null, null],
        [5, '2.2M', '0,25', null],
        [5, '0', null, null],
    ];
    test("each encoding has the native szinkod's colours", () => {
        for (const [bandCount, value, tolerance, tempco] of encodings) {
            const words = [value, tolerance, tempco].filter((word) => word !== null);
            const json = nativeJson(['--json', '--bands', String(bandCount), '--encode', '--', ...words]);
            const answer = hungarian.encode({ bandCount, value, tolerance, tempco });
            assert.equal(answer.kind, 'marking', words.join(' '));
            assert.deepEqual(
                answer.drawing.bands,
                json.colours.map((caption) => (caption === null ? [] : [caption])),
                words.join(' '),
            );
        }
    });

    // szinkod leaves five bands' band 5 unpicked without a tolerance, as the window may; the page
    // asks for one, as it does for four and six bands.
    test('five bands without a tolerance are asked for one', () => {
        assert.equal(nativeJson(['--json', '--encode', '--', '4k7']).colours[4], null);
        const answer = hungarian.encode({ bandCount: 5, value: '4k7', tolerance: null, tempco: null });
        assert.equal(answer.kind, 'prompt');
        assert.deepEqual(answer.drawing.bands, []);
    });

    test('the colour chart: a row a marking colour, a cell a heading', () => {
        const chart = english.colourChart();
        assert.equal(chart.title, 'Colour chart');
        assert.equal(chart.headings.length, 5);
        assert.deepEqual(
            chart.rows.map((row) => row.caption),
            english.markingTable().colours.map((colour) => colour.caption),
        );
        for (const row of chart.rows) assert.equal(row.cells.length, chart.headings.length - 1, row.caption);
        assert.deepEqual(chart.rows.find((row) => row.caption === 'Zöld').cells, ['5', '×100 kΩ', '0.5 %', '20 ppm/K']);
    });

    test('each reader answers in its language', () => {
        const words = ['sárga', 'ibolya', 'fekete', 'barna', 'barna'];
        assert.equal(english.languageTag(), 'en');
        assert.equal(hungarian.languageTag(), 'hu');
        assert.equal(factOf(english.read(words), 'Value'), '4.7 kΩ (4700 Ω)');
        assert.equal(factOf(hungarian.read(words), 'Érték'), '4,7 kΩ (4700 Ω)');
        assert.equal(english.t('Read'), 'Read');
        assert.equal(hungarian.t('Read'), 'Olvasás');
        assert.equal(hungarian.tc('fact', 'Value'), 'Érték');
        assert.equal(hungarian.t('a message of no catalogue'), 'a message of no catalogue');
        assert.equal(english.tn('%s band.', '%s bands.', 1), '%s band.');
        assert.equal(english.tn('%s band.', '%s bands.', 4), '%s bands.');
        assert.equal(hungarian.tn('%s band.', '%s bands.', 4), '%s sáv.');
    });

    test("a tag names one of the page's languages or none", () => {
        const cases = [
            ['hu', core.Language.Hungarian],
            ['hu-HU', core.Language.Hungarian],
            ['HU', core.Language.Hungarian],
            ['en', core.Language.English],
            ['en-GB', core.Language.English],
            ['en_US.UTF-8', core.Language.English],
            ['de', null],
            ['de-AT', null],
            ['', null],
            ['eng', null],
            ['hungarian', null],
        ];
        for (const [tag, language] of cases) assert.equal(core.languageOfTag(tag), language, `"${tag}"`);
    });
});

describe('the form table the page is laid out from', () => {
    test("the identity is the build's", () => {
        assert.equal(table.title, identity.title);
        assert.equal(table.version, identity.version);
    });

    test('the form table names every control once, and tab order runs through the focusable ones', () => {
        const names = table.controls.map((control) => control.name);
        assert.equal(new Set(names).size, names.length, 'a name twice');
        const expected = [];
        for (let n = 1; n <= 62; ++n) expected.push(`Button${n}`);
        for (let n = 1; n <= 8; ++n) expected.push(`Edit${n}`, `Label${n}`);
        assert.deepEqual([...names].sort(), expected.sort());
        const orders = table.controls.filter((control) => control.kind !== 'label').map((control) => control.tabOrder);
        assert.equal(orders.length, table.focusableCount);
        assert.deepEqual(
            [...orders].sort((a, b) => a - b),
            [...Array(70).keys()],
        );
        for (const label of table.controls.filter((control) => control.kind === 'label'))
            assert.equal(label.tabOrder, null, label.name);
    });

    test('the grid: five bands of twelve colours, the inactive cells dashed', () => {
        const cells = table.controls.filter((control) => control.band !== undefined);
        assert.equal(cells.length, 60);
        const offered = [1, 2, 3, 4, 5].map(
            (band) => cells.filter((cell) => cell.band === band && cell.offered).length,
        );
        assert.deepEqual(offered, [9, 10, 10, 12, 5]);
        for (const cell of cells) {
            assert.equal(cell.caption, cell.offered ? cell.colourName : '----------', cell.name);
            assert.deepEqual([cell.width, cell.height], [65, 25], cell.name);
        }
        const blackInBand1 = cells.find((cell) => cell.band === 1 && cell.colourName === 'Fekete');
        assert.equal(blackInBand1.offered, false);
    });

    test("the window's place, size and look in the table", () => {
        assert.deepEqual([table.width, table.height], [505, 400]);
        assert.equal(table.windowLook.background, '#800080');
        const ok = table.controls.find((control) => control.name === table.evaluateButton);
        assert.deepEqual(
            [ok.kind, ok.caption, ok.left, ok.top, ok.width, ok.height],
            ['button', 'OK', 400, 232, 105, 65],
        );
        const exit = table.controls.find((control) => control.name === table.exitButton);
        assert.equal(exit.caption, 'Kilépés');
        assert.equal(exit.look, null, "the window's font");
        const value = table.controls.find((control) => control.name === 'Label8');
        assert.deepEqual(value.look, {
            pixelSize: 19,
            bold: true,
            underline: false,
            colour: '#ffff00',
            background: '#0000ff',
        });
        assert.equal(value.caption, ' Érték :     ');
    });
});

describe('the marking table and the listing', () => {
    // Words with one band that does not take its colour, and that band: szinkod refuses them and
    // names every colour the band takes, which is what the marking table offers there.
    const refusedBands = [
        [['fekete', 'vörös', 'vörös', 'arany'], 1],
        [['barna', 'fekete', 'rózsaszín', 'barna', 'barna'], 3],
        [['fehér', 'fehér', 'fehér', 'fehér'], 4],
        [['barna', 'fekete', 'vörös', 'arany', 'fehér'], 5],
        [['barna', 'fekete', 'fekete', 'barna', 'barna', 'fehér'], 6],
    ];
    test('the marking table offers in each band what szinkod takes there', () => {
        const markings = english.markingTable();
        const captions = markings.colours.map((colour) => colour.caption);
        assert.deepEqual(
            captions.slice(0, 12),
            [...Array(12).keys()].map((index) => table.controls.find((control) => control.colour === index).colourName),
            "the window's captions first",
        );
        assert.equal(captions.length, 13);
        assert.deepEqual(
            markings.markings.map((marking) => marking.bandCount),
            [3, 4, 5, 6],
        );
        for (const [words, band] of refusedBands) {
            const native = spawnSync(nativeSzinkod, words, { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
            const takes = native.stderr.match(new RegExp(`band ${band} takes (.*)\n`));
            assert.ok(takes, `szinkod ${words.join(' ')}: ${native.stderr}`);
            const named = takes[1].replace(/ or -$/, '').split(/, | or /);
            const marking = markings.markings.find((entry) => entry.bandCount === words.length);
            assert.deepEqual(
                marking.bands[band - 1].offers.map((index) => captions[index]),
                named,
                words.join(' '),
            );
        }
        const roles = markings.markings.map((marking) => marking.bands.map((band) => band.role).join(' '));
        assert.deepEqual(roles, [
            'firstDigit digit multiplier',
            'firstDigit digit multiplier tolerance',
            'firstDigit digit digit multiplier tolerance',
            'firstDigit digit digit multiplier tolerance temperatureCoefficient',
        ]);
    });

    test("the marking table names its bands in the reader's language", () => {
        const titles = (reader) =>
            reader
                .markingTable()
                .markings.find((marking) => marking.bandCount === 4)
                .bands.map((band) => band.title);
        assert.deepEqual(titles(english), [
            'Band 1: digit 1',
            'Band 2: digit 2',
            'Band 3: multiplier',
            'Band 4: tolerance',
        ]);
        assert.deepEqual(titles(hungarian), [
            '1. sáv: 1. számjegy',
            '2. sáv: 2. számjegy',
            '3. sáv: szorzó',
            '4. sáv: tűrés',
        ]);
    });

    test("a listing's pages, read by the worker and posted to the page as plain data", () => {
        const words = ['barna/vörös', '?', '?', 'arany'];
        const all = nativeJson(['--json', '--all', '--', ...words]);
        const third = english.read(words, 3);
        assert.equal(third.listing.pages.page, 3);
        assert.equal(third.listing.pages.range, 'Readings 101–150 of 260');
        assert.deepEqual(
            third.listing.candidates.map((candidate) => candidate.colours),
            all.readings.slice(100, 150).map((reading) => reading.colours),
        );
        assert.deepEqual(english.read(words), english.read(words, 1));
        assert.deepEqual(
            hungarian.readPicks(
                words.map((word) => word.split('/')),
                6,
            ).listing.pages.range,
            '251–260. olvasat, összesen 260',
        );
        // What postMessage takes across: a structured clone, the same data.
        for (const answer of [
            third,
            english.read(['sárga', 'ibolya', 'vörös', 'arany']),
            english.readPicks([['Sárga'], []]),
        ])
            assert.deepEqual(structuredClone(answer), answer);
    });
});

// The scripts read the list with the shell (scripts/lib/parity-command-lines.sh): both must split
// each line into the same words.
test("the parity list's lines have the same words in the shell", () => {
    const library = fileURLToPath(new URL('../../scripts/lib/parity-command-lines.sh', import.meta.url));
    const listed = spawnSync(
        'bash',
        [
            '-c',
            `source "$1"
for line in "\${parity_command_lines[@]}"; do
    parity_words words "$line"
    [ \${#words[@]} -eq 0 ] || printf '%s\\0' "\${words[@]}"
    printf '\\n'
done`,
            'parity',
            library,
        ],
        { encoding: 'utf8' },
    );
    assert.equal(listed.status, 0, listed.stderr);
    const shell = listed.stdout
        .replace(/\n$/, '')
        .split('\n')
        .map((line) => line.split('\0').slice(0, -1));
    assert.deepEqual(
        shell,
        parityCommandLines().map(({ words }) => words),
        parityListFile,
    );
    assert.deepEqual(shellWords("a '' 'b c'd"), ['a', '', 'b cd']);
    for (const line of ['a "b"', 'a ?', 'a $HOME', 'a \\b', "a 'b", 'a >b'])
        assert.throws(() => shellWords(line), /parity-command-lines/, line);
});

after(() => {
    english.delete();
    hungarian.delete();
});
