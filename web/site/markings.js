// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view: bands picked or typed, a printed code, or a value to encode, read by the
// core's Reader (bindings.cpp) in the page's language. Each answer comes as texts to show and
// colours to draw; nothing is read, counted or worded here. The view's own texts come from the
// same catalogue, through the first HTML (page_texts.cpp) and t().
/** @typedef {import('./bindings.js').Core} Core */
/** @typedef {import('./bindings.js').Answer} Answer */
/** @typedef {import('./bindings.js').DrawnBand} DrawnBand */
/** @typedef {import('./bindings.js').Drawing} Drawing */
/** @typedef {import('./bindings.js').Fact} Fact */
/** @typedef {import('./bindings.js').Language} Language */
/** @typedef {import('./bindings.js').ListingTexts} ListingTexts */
/** @typedef {import('./bindings.js').EncodingRequest} EncodingRequest */
/** @typedef {import('./reading-requests.js').ReadingRequest} ReadingRequest */
import { readingsAside } from './reading-requests.js';

const svgNamespace = 'http://www.w3.org/2000/svg';
const unknownWord = '?';
// The bands at the far end, drawn apart from the others as on a part.
const farEndRoles = new Set(['tolerance', 'temperatureCoefficient']);

/**
 * An element with text and children; text is always text, never markup.
 * @param {string} tag
 * @param {Record<string, string>} properties
 * @param {(Node | string)[]} children
 */
function element(tag, properties = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === 'text') made.textContent = value;
        else if (name === 'class') made.className = value;
        else made.setAttribute(name, value);
    }
    made.append(...children);
    return made;
}

/**
 * @param {string} tag
 * @param {Record<string, string | number>} attributes
 */
function svgElement(tag, attributes) {
    const made = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
    return made;
}

/**
 * @template {Element} T
 * @param {string} id
 * @param {{ new (): T, prototype: T }} type
 * @returns {T}
 */
function byId(id, type) {
    const found = document.getElementById(id);
    if (!(found instanceof type)) throw new Error(`the page has no ${type.name} #${id}`);
    return found;
}

/**
 * The page's language, as language.js chose it before the first paint.
 * @param {Core} core
 * @returns {Language}
 */
function chosenLanguage(core) {
    return core.languageOfTag(document.documentElement.lang) ?? core.Language.Hungarian;
}

/** @param {Core} core */
export function startMarkingsView(core) {
    let reader = new core.Reader(chosenLanguage(core));
    /** @param {string} message */
    const t = (message) => reader.t(message);
    let table = reader.markingTable();
    const captions = new Set(table.colours.map((colour) => colour.caption));
    /** @param {number} index */
    const captionOf = (index) => table.colours[index].caption;
    /** @param {number} count */
    const markingOf = (count) => table.markings.find((marking) => marking.bandCount === count);
    const counts = table.markings.map((marking) => marking.bandCount);

    const view = byId('markings', HTMLElement);
    const answer = byId('answer', HTMLElement);
    const details = byId('details', HTMLElement);
    const bandsGroup = byId('resistorBands', SVGGElement);
    const resistorTitle = byId('resistorTitle', SVGTitleElement);
    const legend = byId('legend', HTMLOListElement);
    const pickers = byId('pickers', HTMLElement);
    const typed = byId('typed', HTMLInputElement);
    const countChips = byId('bandCounts', HTMLElement);
    const encodeBands = byId('encodeBands', HTMLSelectElement);
    const encodeValue = byId('encodeValue', HTMLInputElement);
    const encodeTolerance = byId('encodeTolerance', HTMLInputElement);
    const encodeTempco = byId('encodeTempco', HTMLInputElement);
    const languageLinks = [...byId('languages', HTMLElement).querySelectorAll('a')];

    // The page's own texts are in its first HTML in each of its languages, and page.css shows
    // those of <html lang>; the attributes hold one language, and follow.
    function showOwnTexts() {
        document.documentElement.lang = reader.languageTag();
        for (const { id, attribute, text } of reader.ownTexts())
            if (attribute) byId(id, Element).setAttribute(attribute, text);
    }

    // The swatch of a colour: markings.css holds each colour's display colour under its caption.
    /** @param {string | null} caption */
    function swatchOf(caption) {
        return caption !== null && captions.has(caption) ? `var(--colour-${caption})` : null;
    }

    /** @param {string | null} caption */
    function swatchElement(caption) {
        const swatch = element('span', { class: 'swatch', 'aria-hidden': 'true' });
        const shade = swatchOf(caption);
        if (caption === unknownWord) {
            swatch.classList.add('unknown');
            swatch.textContent = unknownWord;
        } else if (shade) {
            swatch.style.background = shade;
        } else {
            swatch.classList.add('none');
        }
        return swatch;
    }

    // Where band `index` of `count` stands: the far end's bands set apart, a zero-ohm link's one
    // band in the middle.
    /** @param {number} count @param {number} index */
    function bandLeft(count, index) {
        const marking = markingOf(count);
        if (!marking) return 153;
        const near = marking.bands.filter((band) => !farEndRoles.has(band.role)).length;
        const far = count - near;
        const nearStep = near > 3 ? 24 : 30;
        return index < near ? 84 + index * nearStep : 248 - (far - (index - near)) * 24;
    }

    // The drawing and its legend: each band in its colours (slices for alternatives), none
    // picked dashed, ? not known, band 1 at the left.
    /** @param {Drawing} drawing */
    function draw(drawing) {
        bandsGroup.replaceChildren();
        legend.replaceChildren();
        resistorTitle.textContent = drawing.title;
        const [top, height, width] = [18, 60, 14];
        drawing.bands.forEach((colours, index) => {
            const x = bandLeft(drawing.bands.length, index);
            const band = svgElement('rect', { x, y: top, width, height, class: 'band' });
            band.dataset.band = String(index + 1);
            band.dataset.colour = colours.join('/');
            if (colours.length === 0) {
                band.classList.add('none');
                bandsGroup.append(band);
            } else if (colours.every((caption) => swatchOf(caption))) {
                const slice = height / colours.length;
                bandsGroup.append(
                    ...colours.map((caption, at) => {
                        const part = svgElement('rect', {
                            x,
                            y: top + at * slice,
                            width,
                            height: slice,
                            class: 'slice',
                        });
                        part.style.fill = swatchOf(caption) ?? '';
                        return part;
                    }),
                    band,
                );
                if (colours.length === 1) band.style.fill = swatchOf(colours[0]) ?? '';
                else band.classList.add('alternatives');
            } else {
                band.classList.add('unknown');
                const mark = svgElement('text', { x: x + width / 2, y: 54, class: 'unknownMark' });
                mark.textContent = unknownWord;
                bandsGroup.append(band, mark);
            }
            const { place, name } = drawing.legend[index];
            const swatches = colours.length === 0 ? [swatchElement(null)] : colours.map(swatchElement);
            // The colours go under their place as one, when the line is too narrow for both.
            legend.append(
                element(
                    'li',
                    {},
                    element('span', { class: 'place', text: place }),
                    element(
                        'span',
                        { class: 'colours' },
                        element('span', { class: 'swatches' }, ...swatches),
                        element('span', { class: 'name', text: name }),
                    ),
                ),
            );
        });
        if (drawing.note) legend.append(element('li', { class: 'note', text: drawing.note }));
    }

    /** @param {Fact[]} facts */
    function factList(facts) {
        const list = element('dl', { class: 'facts' });
        for (const fact of facts) {
            const text = fact.windowTexts ? windowTexts(fact) : fact.text;
            list.append(element('dt', { text: fact.term }), element('dd', {}, text));
        }
        return list;
    }

    // The window's texts as its boxes show them, spaces kept: a narrow screen breaks the line
    // only between two boxes.
    /** @param {Fact} fact */
    function windowTexts(fact) {
        const pieces = fact.pieces.length > 0 ? fact.pieces : [fact.text];
        return element(
            'span',
            { class: 'window' },
            ...pieces.map((piece, index) => (index % 2 === 0 ? element('span', { class: 'box', text: piece }) : piece)),
        );
    }

    /** @param {import('./bindings.js').Candidate} candidate */
    function candidateItem(candidate) {
        return element(
            'li',
            { class: 'candidate' },
            element('span', { class: 'strip' }, ...candidate.colours.map(swatchElement)),
            element('span', { class: 'colours', text: candidate.bands }),
            element('span', { class: 'what', text: candidate.value }),
            element('span', { class: candidate.standard ? 'badge standard' : 'badge', text: candidate.verdict }),
        );
    }

    /**
     * A listing's count, its readings and, where they take more than a page, which of them the
     * page shows and the controls that turn its pages. They stay in place while the pages turn,
     * so that the focus stays on the control used and the range, a live region, says which
     * readings are shown now.
     * @typedef {{ count: HTMLElement, list: HTMLElement, range: HTMLElement, controls: HTMLElement,
     *     turns: Record<'first' | 'previous' | 'next' | 'last', HTMLButtonElement>,
     *     fieldName: HTMLElement, field: HTMLInputElement, ofPages: HTMLElement, go: HTMLButtonElement,
     *     targets: Record<'first' | 'previous' | 'next' | 'last', number | null> }} ListingView
     */
    /** @type {ListingView | null} */
    let listingView = null;

    /** @returns {ListingView} */
    function newListingView() {
        /** @param {'first' | 'previous' | 'next' | 'last'} which */
        const turn = (which) => {
            const button = /** @type {HTMLButtonElement} */ (element('button', { type: 'button', class: 'turn' }));
            button.dataset.turn = which;
            button.addEventListener('click', () => {
                const target = made.targets[which];
                if (target !== null) turnTo(target);
            });
            return button;
        };
        const turns = { first: turn('first'), previous: turn('previous'), next: turn('next'), last: turn('last') };
        const field = /** @type {HTMLInputElement} */ (
            element('input', { type: 'number', class: 'pageNumber', min: '1', inputmode: 'numeric' })
        );
        const fieldName = element('span');
        const ofPages = element('span');
        const go = /** @type {HTMLButtonElement} */ (element('button', { type: 'submit' }));
        // The core shows the last page for a number past it, so the field does not refuse one.
        const jump = element(
            'form',
            { class: 'jump', novalidate: '' },
            element('label', {}, fieldName, ' ', field),
            ' ',
            ofPages,
            ' ',
            go,
        );
        jump.addEventListener('submit', (event) => {
            event.preventDefault();
            if (Number.isFinite(field.valueAsNumber)) turnTo(field.valueAsNumber);
        });
        /** @type {ListingView} */
        const made = {
            count: element('p', { class: 'count' }),
            // A list taller than its box scrolls, so it takes the focus for the keys that scroll it.
            list: element('ol', { class: 'candidates', tabindex: '0' }),
            range: element('p', { class: 'range', role: 'status' }),
            controls: element(
                'nav',
                { class: 'pages' },
                element('div', { class: 'turns' }, turns.first, turns.previous, turns.next, turns.last),
                jump,
            ),
            turns,
            fieldName,
            field,
            ofPages,
            go,
            targets: { first: null, previous: null, next: null, last: null },
        };
        return made;
    }

    // The listing's page into its view, texts and all (the language may have changed).
    /** @param {ListingView} view @param {ListingTexts} listing */
    function fillListing(view, listing) {
        view.count.textContent = listing.count;
        view.list.setAttribute('aria-label', listing.label);
        // Back to the top before the new readings are in, which costs no layout of them.
        view.list.scrollTo({ top: 0, behavior: 'instant' });
        view.list.replaceChildren(...listing.candidates.map(candidateItem));
        const pages = listing.pages;
        view.range.hidden = view.controls.hidden = pages === null;
        // The list numbers its readings as among all of them, with room for the numbers' digits.
        const start = String(pages?.firstReading ?? 1);
        view.list.setAttribute('start', start);
        view.list.style.setProperty('--number-width', `${start.length + 1.5}ch`);
        if (pages === null) return;
        view.range.textContent = pages.range;
        view.controls.setAttribute('aria-label', pages.label);
        view.targets = {
            first: pages.previous === null ? null : 1,
            previous: pages.previous,
            next: pages.next,
            last: pages.next === null ? null : pages.count,
        };
        const texts = { first: pages.first, previous: pages.before, next: pages.after, last: pages.last };
        for (const [which, button] of Object.entries(view.turns)) {
            const key = /** @type {'first' | 'previous' | 'next' | 'last'} */ (which);
            button.textContent = texts[key];
            button.disabled = view.targets[key] === null;
        }
        view.fieldName.textContent = pages.pageField;
        view.field.max = String(pages.count);
        view.field.value = String(pages.page);
        view.ofPages.textContent = pages.ofPages;
        view.go.textContent = pages.go;
    }

    // Whether the next answer shown is brought into sight: one the user asked for below it, or
    // one a link opened with.
    let bringIntoSight = false;

    // An answer shown; `turned` where it is another page of the listing shown.
    /** @param {Answer} result @param {boolean} turned */
    function show(result, turned = false) {
        draw(result.drawing);
        if (!(turned && answer.textContent === result.summary)) answer.textContent = result.summary;
        if (!result.listing) {
            listingView = null;
            details.replaceChildren(...result.sections.map(factList));
        } else {
            if (!turned || !listingView) {
                listingView = newListingView();
                details.replaceChildren(listingView.count, listingView.range, listingView.list, listingView.controls);
            }
            fillListing(listingView, result.listing);
        }
        if (bringIntoSight) {
            bringIntoSight = false;
            showAnswer();
        }
    }

    // The readings are the worker's (reading-requests.js), so that the page answers while a
    // long listing is read; the view is busy until the latest answer is shown.
    const readings = readingsAside(() => reader);
    const answerRegion = /** @type {HTMLElement} */ (answer.parentElement);
    /** @param {ReadingRequest} request @param {(result: Answer) => void} then */
    function ask(request, then) {
        answerRegion.setAttribute('aria-busy', 'true');
        readings.ask(request, reader.languageTag(), (answered) => {
            answerRegion.removeAttribute('aria-busy');
            then(answered);
        });
    }
    function stopReading() {
        readings.cancel();
        answerRegion.removeAttribute('aria-busy');
        listed = null;
    }

    // What the view shows again in another language.
    let showAgain = ready;
    // What the listing shown was read from, to read its other pages.
    /** @type {ReadingRequest | null} */
    let listed = null;

    /** @param {ReadingRequest} request @param {Answer} answered */
    function showRead(request, answered) {
        listed = answered.listing ? request : null;
        show(answered);
    }

    // Another page of the listing shown; the focus goes to the list where the control used has
    // no more pages to turn to.
    /** @param {number} page */
    function turnTo(page) {
        if (!listed) return;
        const request = { ...listed, page };
        showAgain = () => turnTo(page);
        ask(request, (answered) => {
            const fromControls = listingView?.controls.contains(document.activeElement) ?? false;
            show(answered, true);
            const focused = document.activeElement;
            const stranded =
                !focused || focused === document.body || (focused instanceof HTMLButtonElement && focused.disabled);
            if (listingView && (fromControls || focused === document.body) && stranded) listingView.list.focus();
        });
    }

    /** @param {string[]} words */
    function read(words, fromPicks = false) {
        showAgain = () => read(words, true);
        if (words.length === 0) {
            ready();
            return;
        }
        /** @type {ReadingRequest} */
        const request = { how: 'read', words: [...words], page: 1 };
        ask(request, (answered) => {
            if (!fromPicks) pickersFollow(answered.drawing.bands, words.length);
            showRead(request, answered);
        });
    }

    function ready() {
        showAgain = ready;
        bringIntoSight = false;
        stopReading();
        answer.textContent = '';
        details.replaceChildren();
        draw(reader.drawing(picks));
    }

    // The address holds what is shown, so that it can be linked to: ?q= the words last read, or
    // ?encode= a value encoded, with its tolerance, temperature coefficient and band count. The
    // language links keep them.
    const encodingParameters = /** @type {const} */ ({
        value: 'encode',
        tolerance: 'tolerance',
        tempco: 'tempco',
        bandCount: 'bands',
    });
    // Sets the address's q and encoding parameters, each to its text or away for null; those
    // it keeps stay in their place.
    /** @param {Record<string, string | null>} wanted */
    function changeAddress(wanted) {
        const address = new URL(location.href);
        for (const name of ['q', ...Object.values(encodingParameters)]) {
            const value = wanted[name] ?? null;
            if (value === null) address.searchParams.delete(name);
            else address.searchParams.set(name, value);
        }
        history.replaceState(null, '', address);
        linkLanguages();
    }

    /** @param {string[]} words */
    function remember(words) {
        changeAddress({ q: words.length > 0 ? words.join(' ') : null });
    }

    /** @param {EncodingRequest} request */
    function rememberEncoding(request) {
        /** @type {Record<string, string | null>} */
        const wanted = {};
        for (const [field, name] of Object.entries(encodingParameters)) {
            const value = request[/** @type {keyof EncodingRequest} */ (field)];
            wanted[name] = value === null ? null : String(value);
        }
        changeAddress(wanted);
    }

    /** @param {string} text */
    function wordsOf(text) {
        return text.split(/\s+/).filter((word) => word !== '');
    }

    // The pickers: one group of choices a band, the colours the core offers there and ?. A band
    // takes one colour, or with "several colours" a few, which are read as alternatives (a/b).
    let bandCount = 4;
    /** @type {DrawnBand[]} */
    let picks = [];
    /** @type {boolean[]} */
    let several = [];

    /**
     * @param {'radio' | 'checkbox'} type
     * @param {string} name
     * @param {string} caption
     * @param {boolean} checked
     * @param {string} labelText
     * @param {Record<string, string>} nameProperties
     */
    function choice(type, name, caption, checked, labelText = caption, nameProperties = {}) {
        const input = element('input', { type, name, value: caption });
        if (input instanceof HTMLInputElement) input.checked = checked;
        return element(
            'label',
            { class: 'chip' },
            input,
            swatchElement(caption),
            element('span', { class: 'name', text: labelText, ...nameProperties }),
        );
    }

    /** @param {import('./bindings.js').MarkingBand} band @param {number} index */
    function bandPicker(band, index) {
        const name = `band${band.number}`;
        const type = several[index] ? 'checkbox' : 'radio';
        /** @param {string} value */
        const picked = (value) => picks[index].includes(value);
        const toggle = element('button', {
            type: 'button',
            class: 'several',
            'aria-pressed': String(several[index]),
            'aria-label': band.several,
            text: t('several colours'),
        });
        // The captions are the window's words in either language.
        const group = element(
            'fieldset',
            { class: 'band' },
            element('legend', { text: band.title }),
            toggle,
            element(
                'div',
                { class: 'chips' },
                ...band.offers
                    .map(captionOf)
                    .map((caption) => choice(type, name, caption, picked(caption), caption, { lang: 'hu' })),
                choice(type, name, unknownWord, picked(unknownWord), t('not sure (?)')),
            ),
        );
        group.addEventListener('change', (event) => {
            const inputs = [...group.querySelectorAll('input')];
            const changed = /** @type {HTMLInputElement} */ (event.target);
            if (type === 'checkbox') {
                // ? is any colour, so it stands alone.
                const anyColour = changed.value === unknownWord;
                for (const input of inputs)
                    if (changed.checked && input !== changed && anyColour === (input.value !== unknownWord))
                        input.checked = false;
            }
            const wasMissing = picks.some((pick) => pick.length === 0);
            picks[index] = inputs.filter((input) => input.checked).map((input) => input.value);
            // The answer stands above the pickers: the pick that completes the bands brings it in.
            bringIntoSight = wasMissing && picks.every((pick) => pick.length > 0);
            readPicks();
        });
        toggle.addEventListener('click', () => {
            several[index] = !several[index];
            picks[index] = picks[index].slice(0, several[index] ? undefined : 1);
            buildPickers();
            /** @type {HTMLElement} */ (pickers.querySelectorAll('.several')[index]).focus();
            readPicks();
        });
        return group;
    }

    function currentMarking() {
        const marking = markingOf(bandCount);
        if (!marking) throw new Error(`no marking of ${bandCount} bands`);
        return marking;
    }

    function buildPickers() {
        const marking = currentMarking();
        picks = marking.bands.map((band, index) => {
            const offered = band.offers.map(captionOf).concat(unknownWord);
            return (picks[index] ?? []).filter((caption) => offered.includes(caption));
        });
        several = marking.bands.map((_band, index) => several[index] ?? false);
        pickers.replaceChildren(...marking.bands.map(bandPicker));
    }

    function readPicks() {
        showAgain = readPicks;
        /** @type {ReadingRequest} */
        const request = { how: 'readPicks', picks: picks.map((pick) => [...pick]), page: 1 };
        ask(request, (answered) => {
            const words = request.picks.map((pick) => pick.join('/'));
            if (answered.kind !== 'prompt') typed.value = words.join(' ');
            remember(answered.kind === 'prompt' ? [] : words);
            showRead(request, answered);
        });
    }

    // The pickers set to the bands drawn, each a list of colours, as far as they offer them; a
    // drawing of no marking they have (none, a zero-ohm link) leaves them empty, at the count
    // asked for where there is one.
    /** @param {DrawnBand[]} bands @param {number} countAsked */
    function pickersFollow(bands, countAsked) {
        const marking = markingOf(bands.length);
        if (marking) {
            bandCount = bands.length;
            picks = bands.map((colours) => [...colours]);
            several = bands.map((colours) => colours.length > 1);
        } else {
            bandCount = markingOf(countAsked) ? countAsked : bandCount;
            picks = [];
            several = [];
        }
        for (const input of countChips.querySelectorAll('input')) input.checked = Number(input.value) === bandCount;
        buildPickers();
    }

    countChips.replaceChildren(
        ...counts.map((count) => {
            const input = element('input', { type: 'radio', name: 'bandCount', value: String(count) });
            if (input instanceof HTMLInputElement) input.checked = count === bandCount;
            return element(
                'label',
                { class: 'chip count' },
                input,
                element('span', { class: 'name', text: String(count) }),
            );
        }),
    );
    // Another count is another marking: the picks it keeps are read again.
    countChips.addEventListener('change', (event) => {
        bandCount = Number(/** @type {HTMLInputElement} */ (event.target).value);
        buildPickers();
        readPicks();
    });

    byId('pickForm', HTMLFormElement).addEventListener('submit', (event) => event.preventDefault());
    byId('typeForm', HTMLFormElement).addEventListener('submit', (event) => {
        event.preventDefault();
        const words = wordsOf(typed.value);
        remember(words);
        bringIntoSight = true;
        read(words);
    });

    // The answer and the drawing stand above the forms: on a small screen the form that asked is
    // far below them, so they are brought into sight (the live region speaks them already).
    const drawing = byId('resistor', SVGSVGElement);
    function showAnswer() {
        if (drawing.getBoundingClientRect().top >= 0 && answer.getBoundingClientRect().bottom <= innerHeight) return;
        const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
        drawing.scrollIntoView({ block: 'start', behavior: still ? 'auto' : 'smooth' });
    }

    // Encoding: the value, and the tolerance and temperature coefficient where the marking has
    // bands for them; the answer says what is missing.
    encodeBands.replaceChildren(
        ...counts.map((count) => element('option', { value: String(count), text: String(count) })),
    );
    encodeBands.value = String(counts.includes(5) ? 5 : counts[0]);
    function fitEncodeFields() {
        const marking = markingOf(Number(encodeBands.value));
        const roles = marking ? marking.bands.map((band) => band.role) : [];
        encodeTolerance.disabled = !roles.includes('tolerance');
        encodeTempco.disabled = !roles.includes('temperatureCoefficient');
    }
    encodeBands.addEventListener('change', fitEncodeFields);
    fitEncodeFields();
    /** @param {HTMLInputElement} field */
    const given = (field) => (field.disabled || field.value.trim() === '' ? null : field.value.trim());
    // The colours of a value, shown, in the pickers and in the address.
    /** @param {EncodingRequest} request */
    function encode(request) {
        showAgain = () => encode(request);
        stopReading();
        const result = reader.encode(request);
        pickersFollow(result.drawing.bands, request.bandCount);
        rememberEncoding(request);
        show(result);
    }
    byId('encodeForm', HTMLFormElement).addEventListener('submit', (event) => {
        event.preventDefault();
        bringIntoSight = true;
        encode({
            bandCount: Number(encodeBands.value),
            value: encodeValue.value.trim(),
            tolerance: given(encodeTolerance),
            tempco: given(encodeTempco),
        });
    });

    // An encoding's address: its fields filled in as it names them, then encoded.
    /** @param {URLSearchParams} parameters */
    function openEncoding(parameters) {
        const count = Number(parameters.get(encodingParameters.bandCount));
        encodeBands.value = String(counts.includes(count) ? count : Number(encodeBands.value));
        fitEncodeFields();
        encodeValue.value = parameters.get(encodingParameters.value) ?? '';
        encodeTolerance.value = parameters.get(encodingParameters.tolerance) ?? '';
        encodeTempco.value = parameters.get(encodingParameters.tempco) ?? '';
        encode({
            bandCount: Number(encodeBands.value),
            value: encodeValue.value.trim(),
            tolerance: given(encodeTolerance),
            tempco: given(encodeTempco),
        });
    }

    // The colour chart at the end of the view: each colour's swatch and name, and what it marks.
    const chart = element('section', { class: 'panel chart', 'aria-labelledby': 'chartTitle' });
    view.append(chart);
    function buildChart() {
        const { title, headings, rows, note } = reader.colourChart();
        const cellHeadings = headings.slice(1);
        // On a narrow screen the rows stand as blocks, each cell under its heading's name
        // (data-label); the roles keep them a table for screen readers whatever their display.
        const head = element(
            'tr',
            { role: 'row' },
            ...headings.map((heading) => element('th', { scope: 'col', role: 'columnheader', text: heading })),
        );
        const body = rows.map(({ caption, cells }) =>
            element(
                'tr',
                { role: 'row' },
                element(
                    'th',
                    { scope: 'row', role: 'rowheader' },
                    swatchElement(caption),
                    element('span', { lang: 'hu', text: caption }),
                ),
                ...cells.map((cell, index) =>
                    element('td', { role: 'cell', 'data-label': cellHeadings[index], text: cell }),
                ),
            ),
        );
        chart.replaceChildren(
            element('h3', { id: 'chartTitle', text: title }),
            element(
                'table',
                { class: 'chartTable', role: 'table', 'aria-labelledby': 'chartTitle' },
                element('thead', { role: 'rowgroup' }, head),
                element('tbody', { role: 'rowgroup' }, ...body),
            ),
            element('p', { class: 'hint', text: note }),
        );
    }

    // The language links: each to the address in its language, the words kept; a click changes
    // the view's language in place.
    function linkLanguages() {
        for (const link of languageLinks) {
            const address = new URL(location.href);
            address.searchParams.set('lang', link.hreflang);
            link.href = address.search;
            if (link.hreflang === reader.languageTag()) link.setAttribute('aria-current', 'true');
            else link.removeAttribute('aria-current');
        }
    }
    for (const link of languageLinks) {
        link.addEventListener('click', (event) => {
            const language = core.languageOfTag(link.hreflang);
            if (language === null) return;
            event.preventDefault();
            reader.delete();
            reader = new core.Reader(language);
            table = reader.markingTable();
            history.replaceState(null, '', link.href);
            showOwnTexts();
            linkLanguages();
            buildPickers();
            buildChart();
            showAgain();
        });
    }

    showOwnTexts();
    linkLanguages();
    buildPickers();
    buildChart();
    // ?q=WORDS opens the view with their reading, ?encode=VALUE with its colours; either is
    // brought into sight, unless the user has gone elsewhere on the page meanwhile.
    const parameters = new URLSearchParams(location.search);
    const query = parameters.get('q') ?? '';
    // Text typed before the view was ready is kept where there is no query.
    if (query !== '') typed.value = query;
    bringIntoSight = scrollX === 0 && scrollY === 0;
    if (parameters.has(encodingParameters.value)) openEncoding(parameters);
    else read(wordsOf(query));
    view.dataset.ready = 'true';
}
