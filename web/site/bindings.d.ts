// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module (web/bindings.cpp through embind, built as bindings.js) as the page's scripts
// use it. tsc --checkJs holds them to it (web/tsconfig.json, CTest web_types); the site does not
// carry this file.

/** An embind object the script owns: delete() frees it in the module. */
export interface Owned {
    delete(): void;
}

export interface Look {
    pixelSize: number;
    bold: boolean;
    underline: boolean;
    colour: string;
    background: string | null;
}

/** One of the window's controls: a grid cell has its band and colour. */
export interface Control {
    name: string;
    kind: 'button' | 'edit' | 'label';
    left: number;
    top: number;
    width: number;
    height: number;
    caption: string;
    look: Look | null;
    tabOrder: number | null;
    band?: number;
    colour?: number;
    colourName?: string;
    offered?: boolean;
    accessibleName?: string;
    accessibleDescription: string;
}

/** The window's form table, its title and the program's version. */
export interface FormTable {
    title: string;
    version: string;
    width: number;
    height: number;
    windowLook: Look;
    evaluateButton: string;
    exitButton: string;
    focusableCount: number;
    controls: Control[];
}

/** A language of the page's, as embind gives the enum's values: compare them as they are. */
export interface Language {
    readonly value: number;
}

/** A band as drawn: the captions of the colours it may be; none for a band left unpicked, "?" alone for any colour. */
export type DrawnBand = string[];

export interface LegendEntry {
    /** "Band 1 (digit 1):" */
    place: string;
    /** The band's colours in words: "Barna or Vörös", "no colour". */
    name: string;
}

export interface Drawing {
    bands: DrawnBand[];
    /** The picture's name, for those who cannot see it. */
    title: string;
    legend: LegendEntry[];
    /** How the bands were come by ("(read from the other end)"), or empty. */
    note: string;
}

export interface Fact {
    term: string;
    text: string;
    /** The window's boxes' texts, whose spaces are kept. */
    windowTexts: boolean;
    /**
     * For the window's texts, the text in pieces: at even places a box's text, kept whole; at
     * odd places what parts two of them, where the line may break. Empty for other facts.
     */
    pieces: string[];
}

export interface Candidate {
    /** Captions, band 1 first; null for a band left unpicked. */
    colours: (string | null)[];
    /** The colours in words, and from which end they are read. */
    bands: string;
    /** Its code, value, tolerance, range and series. */
    value: string;
    standard: boolean;
    /** "standard" or "not standard". */
    verdict: string;
}

/** Where a listing's page stands among its pages (50 readings a page), and its controls' words. */
export interface ListingPages {
    /** This page's number, 1 for the first. */
    page: number;
    count: number;
    /** The number of the page's first reading among all of them, 1 for the first. */
    firstReading: number;
    /** The numbers of the pages before and after it, null where there is none. */
    previous: number | null;
    next: number | null;
    /** "Readings 51–100 of 1,053,000" */
    range: string;
    /** The name of the pages' controls. */
    label: string;
    /** The controls' texts: "First", "Previous", "Next", "Last". */
    first: string;
    before: string;
    after: string;
    last: string;
    /** "Page", the name of the page number's field, and "of 21,060" after it. */
    pageField: string;
    ofPages: string;
    /** "Show": the button that shows the page typed. */
    go: string;
}

export interface ListingTexts {
    /** "5 bands." */
    count: string;
    /** The list's name. */
    label: string;
    candidates: Candidate[];
    /** Where the readings take more than one page. */
    pages: ListingPages | null;
}

export type AnswerKind = 'nothing' | 'prompt' | 'reading' | 'listing' | 'code' | 'marking' | 'refusal';

export interface WindowTexts {
    value: string;
    unit: string;
    tolerance: string;
}

/** An answer of the markings view, worded in the reader's language. */
export interface Answer {
    kind: AnswerKind;
    /** One line, said by a screen reader as it changes. */
    summary: string;
    drawing: Drawing;
    /** Lists of facts: one for a reading, one a way a printed code reads. */
    sections: Fact[][];
    /** Every reading of look-alike colours, for a listing. */
    listing: ListingTexts | null;
    /** The window's boxes after the same picks and OK: five and six bands the window's grid has. */
    window: WindowTexts | null;
}

export interface EncodingRequest {
    bandCount: number;
    value: string;
    /** In percent, null where not given. */
    tolerance: string | null;
    /** In ppm/K, null where not given. */
    tempco: string | null;
}

export type Role = 'firstDigit' | 'digit' | 'multiplier' | 'tolerance' | 'temperatureCoefficient';

export interface MarkingBand {
    /** 1 for the first band. */
    number: number;
    role: Role;
    /** What it means, in words: "digit 1". */
    meaning: string;
    /** "Band 1: digit 1" */
    title: string;
    /** The name of its switch to several colours. */
    several: string;
    /** The colours it can carry, by index. */
    offers: number[];
}

export interface MarkingTable {
    /** Every marking colour: the window's palette, then pink. The caption is the band word too. */
    colours: { index: number; caption: string }[];
    /** Three to six bands. */
    markings: { bandCount: number; bands: MarkingBand[] }[];
}

/** The colour chart: every marking colour and what it marks, in the reader's language. */
export interface ColourChart {
    title: string;
    /** The colour's heading first, then one a cell of each row. */
    headings: string[];
    /** The marking colours, their captions (the band words) and their cells. */
    rows: { caption: string; cells: string[] }[];
    /** What the table leaves unsaid (three bands' tolerance). */
    note: string;
}

/** The markings view's reader in one language. */
export interface Reader extends Owned {
    /** The language's tag, for <html lang>. */
    languageTag(): string;
    /** The page's own texts: an element's content, or with an attribute named, that attribute's value. */
    ownTexts(): { id: string; attribute: string; text: string }[];
    /** The catalogue's translation of a message, of one in a context, of one with a plural. */
    t(message: string): string;
    tc(context: string, message: string): string;
    tn(singular: string, plural: string, count: number): string;
    /** Band words, band 1 first, or one printed code; a listing at its page `page` (1 for the first). */
    read(words: string[], page?: number): Answer;
    /** The pickers' bands: a prompt while one has no colour, else their reading. */
    readPicks(picks: DrawnBand[], page?: number): Answer;
    /** The colours of a value, or a prompt for the tolerance or temperature coefficient its bands need. */
    encode(request: EncodingRequest): Answer;
    colourChart(): ColourChart;
    /** The drawing of bands as they are, with nothing read. */
    drawing(bands: DrawnBand[]): Drawing;
    markingTable(): MarkingTable;
}

export interface Core {
    Reader: new (language: Language) => Reader;
    Language: { English: Language; Hungarian: Language };
    /** The language a tag names ("hu", "en-GB"), or null for one the page does not speak. */
    languageOfTag(tag: string): Language | null;
    formTable(): FormTable;
}

export default function loadBindings(options?: { wasmBinary?: ArrayBufferLike | ArrayBufferView }): Promise<Core>;
