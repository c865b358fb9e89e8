// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of tests/parity-command-lines.txt for the tests in node, each as its words,
// split as the shell splits them (scripts/lib/parity-command-lines.sh does so for the scripts):
// blanks between words, single quotes around a word, nothing else that the shell would read.
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

export const parityListFile = fileURLToPath(new URL('../parity-command-lines.txt', import.meta.url));

// The words of one line; throws on a line with more than blanks and single quotes to it.
export function shellWords(line) {
    const words = [];
    let word = null;
    for (let at = 0; at < line.length; ++at) {
        const letter = line[at];
        if (letter === ' ' || letter === '\t') {
            if (word !== null) words.push(word);
            word = null;
        } else if (letter === "'") {
            const end = line.indexOf("'", at + 1);
            if (end < 0) throw new Error(`${parityListFile}: a quote left open: ${line}`);
            word = (word ?? '') + line.slice(at + 1, end);
            at = end;
        } else if ('"\\$`*?[]{}()<>|&;~#'.includes(letter)) {
            throw new Error(`${parityListFile}: not a plain command line: ${line}`);
        } else {
            word = (word ?? '') + letter;
        }
    }
    if (word !== null) words.push(word);
    return words;
}

// Every command line of the list, comments left out, as the shell text written there and its words.
export function parityCommandLines() {
    const lines = fs.readFileSync(parityListFile, 'utf8').replace(/\n$/, '').split('\n');
    return lines.filter((line) => !line.startsWith('#')).map((text) => ({ text, words: shellWords(text) }));
}
