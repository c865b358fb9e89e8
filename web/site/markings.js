// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view: what szinkod reads, for people without a terminal. Bands picked, words or
// a printed code typed, or a value to encode go to szinkod (run, with --json) as its words; its
// answer is shown as it gives it. What each band can carry comes from the core's marking
// table; nothing of the reading is done here.
const svgNamespace = 'http://www.w3.org/2000/svg';
const unknownWord = '?';

// What a band means, as the drawing's legend and the pickers say it.
const roleTexts = {
    firstDigit: (digit) => `${digit}. számjegy`,
    digit: (digit) => `${digit}. számjegy`,
    multiplier: () => 'szorzó',
    tolerance: () => 'tűrés',
    temperatureCoefficient: () => 'hőfoktényező',
};
const digitRoles = new Set(['firstDigit', 'digit']);
// The bands at the far end, drawn apart from the others as on a part.
const farEndRoles = new Set(['tolerance', 'temperatureCoefficient']);

const prefixes = [[1e12, 'T'], [1e9, 'G'], [1e6, 'M'], [1e3, 'k']];

// Made at the first number shown: the browser loads a locale's data for it, which would hold up
// the page's start.
let numberFormat = null;
function number(value) {
    numberFormat ??= new Intl.NumberFormat('hu', { maximumFractionDigits: 12 });
    return numberFormat.format(value);
}

// The power of a thousand a value is shown in: its prefix and divisor.
function scaleOf(ohms) {
    const [divisor, prefix] = prefixes.find(([size]) => Math.abs(ohms) >= size) ?? [1, ''];
    return { divisor, prefix };
}

function scaled(ohms, scale) {
    return number(Number((ohms / scale.divisor).toPrecision(12)));
}

function ohmsText(ohms) {
    const scale = scaleOf(ohms);
    return `${scaled(ohms, scale)} ${scale.prefix}Ω`;
}

// The value with its prefix, and in plain ohms where a prefix scales it.
function valueText(ohms) {
    return scaleOf(ohms).prefix === '' ? ohmsText(ohms) : `${ohmsText(ohms)} (${number(ohms)} Ω)`;
}

function rangeText(range, ohms) {
    const scale = scaleOf(ohms ?? range.max);
    return `${scaled(range.min, scale)} – ${scaled(range.max, scale)} ${scale.prefix}Ω`;
}

function percentText(percent) {
    return `${number(percent)} %`;
}

// An element with text and children; text is always text, never markup.
function element(tag, properties = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === 'text')
            made.textContent = value;
        else if (name === 'class')
            made.className = value;
        else
            made.setAttribute(name, value);
    }
    made.append(...children);
    return made;
}

// szinkod's own words (its reasons, a code's kind), which are English.
function english(text) {
    return element('span', { lang: 'en', text });
}

// szinkod's one line on standard error, without its name.
function reasonOf(stderr) {
    return stderr.trim().replace(/^szinkod: /, '');
}

export function startMarkingsView(core) {
    const table = core.markingTable();
    const captions = new Set(table.colours.map((colour) => colour.caption));
    const captionOf = (index) => table.colours[index].caption;
    const markingOf = (count) => table.markings.find((marking) => marking.bandCount === count);
    const counts = table.markings.map((marking) => marking.bandCount);

    const view = document.getElementById('markings');
    const answer = document.getElementById('answer');
    const details = document.getElementById('details');
    const bandsGroup = document.getElementById('resistorBands');
    const resistorTitle = document.getElementById('resistorTitle');
    const legend = document.getElementById('legend');
    const pickers = document.getElementById('pickers');
    const typed = document.getElementById('typed');

    // The swatch of a colour szinkod names: markings.css holds each colour's display colour
    // under its caption.
    function swatchOf(caption) {
        return captions.has(caption) ? `var(--colour-${caption})` : null;
    }

    function swatchElement(caption) {
        const swatch = element('span', { class: 'swatch', 'aria-hidden': 'true' });
        if (caption === unknownWord) {
            swatch.classList.add('unknown');
            swatch.textContent = unknownWord;
        } else if (swatchOf(caption)) {
            swatch.style.background = swatchOf(caption);
        } else {
            swatch.classList.add('none');
        }
        return swatch;
    }

    // What each band of a marking means: "2. számjegy", "szorzó", ...
    function roleNamesOf(count) {
        let digit = 0;
        return markingOf(count).bands.map((band) => {
            if (digitRoles.has(band.role))
                digit += 1;
            return roleTexts[band.role](digit);
        });
    }

    // A band as a list of the colours it may be: [] for none picked, [?] for any.
    function alternativesOf(band) {
        return Array.isArray(band) ? band : band === null ? [] : [band];
    }

    function svgElement(tag, attributes) {
        const made = document.createElementNS(svgNamespace, tag);
        for (const [name, value] of Object.entries(attributes))
            made.setAttribute(name, value);
        return made;
    }

    // The drawing and its legend: each band a caption, null (not picked), ? (not known) or a list
    // of alternatives (drawn in slices), band 1 at the left, the far end's bands set apart.
    function draw(bands, note = '') {
        bandsGroup.replaceChildren();
        legend.replaceChildren();
        const marking = markingOf(bands.length);
        if (!marking) {
            resistorTitle.textContent = 'Ellenállás sávok nélkül';
            return;
        }
        const roles = roleNamesOf(bands.length);
        const [top, height, width] = [18, 60, 14];
        const near = marking.bands.filter((band) => !farEndRoles.has(band.role)).length;
        const far = bands.length - near;
        const nearStep = near > 3 ? 24 : 30;
        bands.map(alternativesOf).forEach((colours, index) => {
            const x = index < near ? 84 + index * nearStep : 248 - (far - (index - near)) * 24;
            const band = svgElement('rect', { x, y: top, width, height, class: 'band' });
            band.dataset.band = String(index + 1);
            band.dataset.colour = colours.join('/');
            if (colours.length === 0) {
                band.classList.add('none');
                bandsGroup.append(band);
            } else if (colours.every((caption) => swatchOf(caption))) {
                const slice = height / colours.length;
                bandsGroup.append(...colours.map((caption, at) => {
                    const part = svgElement('rect', { x, y: top + at * slice, width, height: slice, class: 'slice' });
                    part.style.fill = swatchOf(caption);
                    return part;
                }), band);
                if (colours.length === 1)
                    band.style.fill = swatchOf(colours[0]);
                else
                    band.classList.add('alternatives');
            } else {
                band.classList.add('unknown');
                const mark = svgElement('text', { x: x + width / 2, y: 54, class: 'unknownMark' });
                mark.textContent = unknownWord;
                bandsGroup.append(band, mark);
            }
        });
        const nameOf = (colours) => (colours.length === 0 ? 'nincs szín'
            : colours[0] === unknownWord ? 'nem tudni' : colours.join(' vagy '));
        const names = bands.map(alternativesOf).map(nameOf);
        resistorTitle.textContent = `Ellenállás ${bands.length} sávval: ${names.join(', ')}${note}`;
        bands.map(alternativesOf).forEach((colours, index) => {
            const swatches = colours.length === 0 ? [swatchElement(null)] : colours.map(swatchElement);
            legend.append(element('li', {},
                element('span', { class: 'place', text: `${index + 1}. sáv (${roles[index]}):` }),
                ...swatches, element('span', { class: 'name', text: names[index] })));
        });
        if (note)
            legend.append(element('li', { class: 'note', text: note.trim() }));
    }

    // A reading's facts as a list of terms and what they are.
    function factList(facts) {
        const list = element('dl', { class: 'facts' });
        for (const [term, ...value] of facts.filter((fact) => fact[1] !== null && fact[1] !== undefined))
            list.append(element('dt', { text: term }), element('dd', {}, ...value));
        return list;
    }

    function seriesText(series) {
        if (series.standard)
            return `${series.name}: szabványos érték`;
        return `${series.name}: nem szabványos érték; a legközelebbiek ${ohmsText(series.below)} és `
            + `${ohmsText(series.above)}`;
    }

    function coloursText(colours) {
        return colours.map((caption) => caption ?? '-').join(' ');
    }

    // The colours that mark a value, and which bands szinkod leaves without one (null).
    function markedText(colours) {
        const unmarked = colours.map((caption, index) => (caption === null ? index + 1 : null))
            .filter((band) => band !== null);
        const note = unmarked.length > 0 ? ` (a(z) ${unmarked.join('., ')}. sáv színe nélkül)` : '';
        return `${coloursText(colours)}${note}`;
    }

    // The facts of a reading of bands (one, or one of a listing).
    function readingFacts(reading) {
        const facts = [];
        if (reading.ohms !== null)
            facts.push(['Érték', valueText(reading.ohms)]);
        if (reading.tolerancePercent !== null)
            facts.push(['Tűrés', percentText(reading.tolerancePercent)]);
        if (reading.range !== null)
            facts.push(['Tartomány', rangeText(reading.range, reading.ohms)]);
        if (reading.iec !== null)
            facts.push(['IEC-kód', reading.iec]);
        if (reading.series !== null)
            facts.push(['Szabványsor', seriesText(reading.series)]);
        if (reading.ppmPerKelvin !== null)
            facts.push(['Hőfoktényező', `${number(reading.ppmPerKelvin)} ppm/K`]);
        if (reading.value !== null) {
            facts.push(['Az ablak szövegei', element('span', { class: 'window',
                text: `${reading.value} ${reading.unit}${reading.tolerance ? `, ${reading.tolerance}` : ''}` })]);
        }
        return facts;
    }

    function shortText(reading) {
        const parts = [reading.iec ?? null, reading.ohms !== null ? ohmsText(reading.ohms) : null,
            reading.tolerancePercent !== null ? percentText(reading.tolerancePercent) : null];
        return parts.filter((part) => part !== null).join(', ');
    }

    function showSingle(reading, fromPicks) {
        if (!fromPicks)
            pickAs(reading.colours.map(alternativesOf));
        const note = reading.fromOtherEnd ? ' (a másik végéről olvasva)' : '';
        draw(reading.colours, note);
        if (!reading.complete) {
            const missing = reading.colours.map((caption, index) => (caption === null ? index + 1 : null))
                .filter((band) => band !== null);
            answer.textContent = `Hiányos olvasat: a(z) ${missing.join('., ')}. sáv nincs kiválasztva.`;
        } else {
            answer.textContent = `${shortText(reading)}${note}`;
        }
        const facts = [];
        if (reading.fromOtherEnd)
            facts.push(['Olvasás', `a másik végéről: ${coloursText(reading.colours)}`]);
        facts.push(...readingFacts(reading));
        const reversed = reading.reversed;
        if (reversed.valid) {
            facts.push(['A másik végéről', `${coloursText(reversed.colours)}: ${shortText(reversed)}`
                + (reversed.series ? ` (${seriesText(reversed.series)})` : '')]);
        } else {
            facts.push(['A másik végéről', 'nem érvényes olvasat: ', english(reversed.reason)]);
        }
        details.replaceChildren(factList(facts));
    }

    function showListing(listing, words, fromPicks) {
        // A band is drawn in the colours the listed readings as written agree on, where every
        // reading is listed; past the first few, in the colours its word names.
        const asWritten = listing.readings.filter((reading) => !reading.reversed);
        const complete = listing.listed === listing.count;
        const agreed = words.map((word, index) => {
            const named = core.bandWordColours(word, words.length, index + 1) ?? [unknownWord];
            const seen = [...new Set(asWritten.map((reading) => reading.colours[index]))];
            if (named.includes(unknownWord) || seen.length === 0)
                return [unknownWord];
            return complete ? seen : named;
        });
        draw(agreed);
        if (!fromPicks)
            pickAs(agreed);
        answer.textContent = `${number(listing.count)} lehetséges olvasat, `
            + `ebből ${number(listing.standardCount)} szabványos érték.`;
        const items = listing.readings.map((reading) => element('li', { class: 'candidate' },
            element('span', { class: 'strip' }, ...reading.colours.map((caption) => swatchElement(caption))),
            element('span', { class: 'colours', text: coloursText(reading.colours)
                + (reading.reversed ? ' (a másik végéről)' : '') }),
            element('span', { class: 'what', text: shortText(reading)
                + (reading.range ? ` (${rangeText(reading.range, reading.ohms)})` : '')
                + (reading.series ? `, ${reading.series.name}` : '')
                + (reading.ppmPerKelvin !== null ? `, ${number(reading.ppmPerKelvin)} ppm/K` : '') }),
            element('span', { class: reading.standard ? 'badge standard' : 'badge',
                text: reading.standard ? 'szabványos' : 'nem szabványos' })));
        const shown = listing.listed < listing.count ? `Az első ${number(listing.listed)} látható.` : '';
        details.replaceChildren(element('p', { class: 'count', text: `${listing.bands} sáv. ${shown}` }),
            // A list taller than its box scrolls, so it takes the focus for the keys that scroll it.
            element('ol', { class: 'candidates', tabindex: '0', 'aria-label': 'Lehetséges olvasatok' }, ...items));
    }

    function showCode(code) {
        const first = code.readings[0];
        draw(first.fourBands ?? first.fiveBands ?? [],
            first.fourBands ? ` (${first.iec} négy sávval)` : first.fiveBands ? ` (${first.iec} öt sávval)` : '');
        const readings = code.readings.map((reading) =>
            [reading.iec, ohmsText(reading.ohms)].filter((part) => part !== null).join(': '));
        answer.textContent = code.ambiguous
            ? `${code.code}: kétféleképpen olvasható, ${readings.join(' vagy ')}.`
            : `${readings[0]}${first.tolerancePercent !== null ? `, ${percentText(first.tolerancePercent)}` : ''}`;
        const sections = code.readings.map((reading) => {
            const facts = [['Kód', `${code.code}: `, english(reading.kind)],
                ['Érték', valueText(reading.ohms)]];
            if (reading.tolerancePercent !== null) {
                facts.push(['Tűrés', percentText(reading.tolerancePercent)]);
            } else if (reading.usualTolerancePercent !== null) {
                facts.push(['Tűrés', `nincs a kódon; ${percentText(reading.usualTolerancePercent)} `
                    + 'feltételezve']);
            }
            if (reading.range !== null)
                facts.push(['Tartomány', rangeText(reading.range, reading.ohms)]);
            facts.push(['IEC-kód', reading.iec]);
            if (reading.series !== null)
                facts.push(['Szabványsor', seriesText(reading.series)]);
            for (const [term, bands] of [['Négy sávval', reading.fourBands], ['Öt sávval', reading.fiveBands]])
                facts.push([term, bands ? markedText(bands) : 'nem jelölhető']);
            return factList(facts);
        });
        details.replaceChildren(...sections);
    }

    function showRejected(stderr, lead = 'A szinkod ezt nem olvassa: ') {
        answer.replaceChildren(lead, english(reasonOf(stderr)));
        details.replaceChildren();
    }

    // szinkod on words, all after --, so that none is ever taken for an option.
    function read(words, fromPicks = false) {
        if (words.length === 0) {
            ready();
            return;
        }
        const result = core.run(['--json', '--', ...words]);
        if (result.status !== 0) {
            draw([]);
            showRejected(result.stderr);
            return;
        }
        const reading = JSON.parse(result.stdout);
        if ('code' in reading)
            showCode(reading);
        else if ('readings' in reading)
            showListing(reading, words, fromPicks);
        else
            showSingle(reading, fromPicks);
    }

    function ready() {
        answer.textContent = '';
        details.replaceChildren();
        draw(picks);
    }

    // The address holds the words last read, so that a reading can be linked to.
    function remember(words) {
        const address = new URL(location.href);
        if (words.length === 0)
            address.searchParams.delete('q');
        else
            address.searchParams.set('q', words.join(' '));
        history.replaceState(null, '', address);
    }

    function wordsOf(text) {
        return text.split(/\s+/).filter((word) => word !== '');
    }

    // The pickers: one group of choices a band, the colours the core offers there and ?. A band
    // takes one colour, or with "több szín" several, which szinkod reads as alternatives (a/b).
    let bandCount = 4;
    let picks = [];
    let several = [];

    function choice(type, name, value, caption, checked, labelText = caption) {
        const input = element('input', { type, name, value });
        input.checked = checked;
        return element('label', { class: 'chip' }, input, swatchElement(caption),
            element('span', { class: 'name', text: labelText }));
    }

    function bandPicker(band, index, role) {
        const name = `band${band.number}`;
        const type = several[index] ? 'checkbox' : 'radio';
        const picked = (value) => picks[index].includes(value);
        const toggle = element('button', { type: 'button', class: 'several', 'aria-pressed': String(several[index]),
            'aria-label': `${band.number}. sáv: több szín`, text: 'több szín' });
        const group = element('fieldset', { class: 'band' },
            element('legend', { text: `${band.number}. sáv: ${role}` }), toggle,
            element('div', { class: 'chips' },
                ...band.offers.map(captionOf).map((caption) => choice(type, name, caption, caption, picked(caption))),
                choice(type, name, unknownWord, unknownWord, picked(unknownWord), 'nem tudom (?)')));
        group.addEventListener('change', (event) => {
            const inputs = [...group.querySelectorAll('input')];
            if (type === 'checkbox') {
                // ? is any colour, so it stands alone.
                const anyColour = event.target.value === unknownWord;
                for (const input of inputs)
                    if (event.target.checked && input !== event.target && anyColour === (input.value !== unknownWord))
                        input.checked = false;
            }
            picks[index] = inputs.filter((input) => input.checked).map((input) => input.value);
            readPicks();
        });
        toggle.addEventListener('click', () => {
            several[index] = !several[index];
            picks[index] = picks[index].slice(0, several[index] ? undefined : 1);
            buildPickers();
            pickers.querySelectorAll('.several')[index].focus();
            readPicks();
        });
        return group;
    }

    function buildPickers() {
        const marking = markingOf(bandCount);
        const roles = roleNamesOf(bandCount);
        picks = marking.bands.map((band, index) => {
            const offered = band.offers.map(captionOf).concat(unknownWord);
            return (picks[index] ?? []).filter((caption) => offered.includes(caption));
        });
        several = marking.bands.map((band, index) => several[index] ?? false);
        pickers.replaceChildren(...marking.bands.map((band, index) => bandPicker(band, index, roles[index])));
    }

    function readPicks() {
        if (picks.some((pick) => pick.length === 0)) {
            const missing = picks.map((pick, index) => (pick.length === 0 ? index + 1 : null))
                .filter((band) => band !== null);
            draw(picks);
            answer.textContent = `Válasszon színt a(z) ${missing.join('., ')}. sávnak is.`;
            details.replaceChildren();
            return;
        }
        const words = picks.map((pick) => pick.join('/'));
        typed.value = words.join(' ');
        remember(words);
        read(words, true);
    }

    // The pickers set to bands szinkod read, each a list of colours, where they offer them all.
    function pickAs(bands) {
        const marking = markingOf(bands.length);
        const offered = (band, caption) => caption === unknownWord || band.offers.map(captionOf).includes(caption);
        if (!marking || !marking.bands.every((band, index) =>
            bands[index].length > 0 && bands[index].every((caption) => offered(band, caption))))
            return;
        bandCount = bands.length;
        picks = bands.map((colours) => [...colours]);
        several = bands.map((colours) => colours.length > 1);
        for (const input of countChips.querySelectorAll('input'))
            input.checked = Number(input.value) === bandCount;
        buildPickers();
    }

    const countChips = document.getElementById('bandCounts');
    countChips.replaceChildren(...counts.map((count) => {
        const input = element('input', { type: 'radio', name: 'bandCount', value: String(count) });
        input.checked = count === bandCount;
        return element('label', { class: 'chip count' }, input,
            element('span', { class: 'name', text: String(count) }));
    }));
    // Another count is another marking: the picks it keeps are read again.
    countChips.addEventListener('change', (event) => {
        bandCount = Number(event.target.value);
        buildPickers();
        readPicks();
    });
    buildPickers();

    document.getElementById('pickForm').addEventListener('submit', (event) => event.preventDefault());
    document.getElementById('typeForm').addEventListener('submit', (event) => {
        event.preventDefault();
        const words = wordsOf(typed.value);
        remember(words);
        read(words);
        showAnswer();
    });

    // The answer and the drawing stand above the forms: on a small screen the form that asked is
    // far below them, so they are brought into sight (the live region speaks them already).
    const drawing = document.getElementById('resistor');
    function showAnswer() {
        if (drawing.getBoundingClientRect().top >= 0 && answer.getBoundingClientRect().bottom <= innerHeight)
            return;
        const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
        drawing.scrollIntoView({ block: 'start', behavior: still ? 'auto' : 'smooth' });
    }

    // Encoding: the value, and the tolerance and temperature coefficient where the marking has
    // bands for them; szinkod says what is missing.
    const encodeBands = document.getElementById('encodeBands');
    const encodeValue = document.getElementById('encodeValue');
    const encodeTolerance = document.getElementById('encodeTolerance');
    const encodeTempco = document.getElementById('encodeTempco');
    encodeBands.replaceChildren(...counts.map((count) =>
        element('option', { value: String(count), text: String(count) })));
    encodeBands.value = String(counts.includes(5) ? 5 : counts[0]);
    function fitEncodeFields() {
        const roles = markingOf(Number(encodeBands.value)).bands.map((band) => band.role);
        encodeTolerance.disabled = !roles.includes('tolerance');
        encodeTempco.disabled = !roles.includes('temperatureCoefficient');
    }
    encodeBands.addEventListener('change', fitEncodeFields);
    fitEncodeFields();
    document.getElementById('encodeForm').addEventListener('submit', (event) => {
        event.preventDefault();
        const words = [encodeValue.value.trim()];
        for (const field of [encodeTolerance, encodeTempco])
            if (!field.disabled && field.value.trim() !== '')
                words.push(field.value.trim());
        const result = core.run(['--json', '--bands', encodeBands.value, '--encode', '--', ...words]);
        if (result.status !== 0) {
            draw([]);
            // Refused with a field of the marking's left empty: szinkod's reason would speak of
            // its command line, so the page asks for the field.
            const empty = [encodeTolerance, encodeTempco].filter((field) => !field.disabled && field.value.trim() === '');
            if (empty.length > 0) {
                answer.textContent = `Ezzel a sávszámmal ezt is meg kell adni: ${
                    empty.map((field) => field.labels[0].firstChild.textContent.trim()).join(', ')}.`;
                details.replaceChildren();
            } else {
                showRejected(result.stderr, 'Ez az érték így nem jelölhető: ');
            }
            showAnswer();
            return;
        }
        const { colours } = JSON.parse(result.stdout);
        draw(colours);
        answer.textContent = `Színek ${colours.length} sávval (${words.join(' ')}): ${markedText(colours)}`;
        details.replaceChildren();
        showAnswer();
    });

    // ?q=WORDS opens the view with their reading.
    const query = new URLSearchParams(location.search).get('q') ?? '';
    typed.value = query;
    read(wordsOf(query));
    view.dataset.ready = 'true';
}
