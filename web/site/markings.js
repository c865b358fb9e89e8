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

const numberFormat = new Intl.NumberFormat('hu', { maximumFractionDigits: 12 });
const prefixes = [[1e12, 'T'], [1e9, 'G'], [1e6, 'M'], [1e3, 'k']];

function number(value) {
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

    // The drawing and its legend: bands as captions (null for a band not picked, ? for one not
    // known), band 1 at the left, the far end's bands set apart.
    function draw(bands, note = '') {
        bandsGroup.replaceChildren();
        legend.replaceChildren();
        const marking = markingOf(bands.length);
        if (!marking) {
            resistorTitle.textContent = 'Ellenállás sávok nélkül';
            return;
        }
        const roles = roleNamesOf(bands.length);
        const width = 14;
        const near = marking.bands.filter((band) => !farEndRoles.has(band.role)).length;
        const far = bands.length - near;
        const nearStep = near > 3 ? 24 : 30;
        bands.forEach((caption, index) => {
            const x = index < near ? 84 + index * nearStep : 268 - 30 - (far - (index - near)) * 24 + 10;
            const band = document.createElementNS(svgNamespace, 'rect');
            band.setAttribute('x', x);
            band.setAttribute('y', 18);
            band.setAttribute('width', width);
            band.setAttribute('height', 60);
            band.classList.add('band');
            band.dataset.band = String(index + 1);
            band.dataset.colour = caption ?? '';
            if (caption === null) {
                band.classList.add('none');
            } else if (swatchOf(caption)) {
                band.style.fill = swatchOf(caption);
            } else {
                band.classList.add('unknown');
                const mark = document.createElementNS(svgNamespace, 'text');
                mark.setAttribute('x', x + width / 2);
                mark.setAttribute('y', 54);
                mark.classList.add('unknownMark');
                mark.textContent = unknownWord;
                bandsGroup.append(band, mark);
                return;
            }
            bandsGroup.append(band);
        });
        const names = bands.map((caption) => caption ?? 'nincs');
        resistorTitle.textContent = `Ellenállás ${bands.length} sávval: ${names.join(', ')}${note}`;
        bands.forEach((caption, index) => {
            const shown = caption === null ? 'nincs szín' : caption === unknownWord ? 'nem tudni' : caption;
            legend.append(element('li', {},
                element('span', { class: 'place', text: `${index + 1}. sáv (${roles[index]}):` }),
                swatchElement(caption), element('span', { class: 'name', text: shown })));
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

    // The facts of a reading of bands (one, or one of a listing).
    function readingFacts(reading) {
        const facts = [];
        if (reading.ohms !== null)
            facts.push(['Érték', `${ohmsText(reading.ohms)} (${number(reading.ohms)} Ω)`]);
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
            pickAs(reading.colours);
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
        // A band every listed reading as written agrees on is drawn in its colour.
        const asWritten = listing.readings.filter((reading) => !reading.reversed);
        const agreed = words.map((word, index) => {
            const seen = new Set(asWritten.map((reading) => reading.colours[index]));
            return seen.size === 1 ? [...seen][0] : unknownWord;
        });
        draw(agreed);
        // A band of alternatives (a/b) is no single pick, nor ?.
        if (!fromPicks)
            pickAs(agreed.map((caption, index) =>
                (caption === unknownWord && words[index] !== unknownWord ? null : caption)));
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
            element('ol', { class: 'candidates' }, ...items));
    }

    function showCode(code) {
        const first = code.readings[0];
        draw(first.fourBands ?? first.fiveBands ?? [],
            first.fourBands ? ' (a kód négy sávval)' : first.fiveBands ? ' (a kód öt sávval)' : '');
        const readings = code.readings.map((reading) => `${reading.iec}: ${ohmsText(reading.ohms)}`);
        answer.textContent = code.ambiguous
            ? `${code.code}: kétféleképpen olvasható, ${readings.join(' vagy ')}.`
            : `${readings[0]}${first.tolerancePercent !== null ? `, ${percentText(first.tolerancePercent)}` : ''}`;
        const sections = code.readings.map((reading) => {
            const facts = [['Kód', `${code.code}: `, english(reading.kind)],
                ['Érték', `${ohmsText(reading.ohms)} (${number(reading.ohms)} Ω)`]];
            if (reading.tolerancePercent !== null)
                facts.push(['Tűrés', percentText(reading.tolerancePercent)]);
            else
                facts.push(['Tűrés', `nincs a kódon; ${percentText(reading.usualTolerancePercent)} `
                    + 'feltételezve']);
            if (reading.range !== null)
                facts.push(['Tartomány', rangeText(reading.range, reading.ohms)]);
            facts.push(['IEC-kód', reading.iec], ['Szabványsor', seriesText(reading.series)]);
            for (const [term, bands] of [['Négy sávval', reading.fourBands], ['Öt sávval', reading.fiveBands]])
                facts.push([term, bands ? coloursText(bands) : 'nem jelölhető']);
            return factList(facts);
        });
        details.replaceChildren(...sections);
    }

    function showRejected(stderr) {
        answer.replaceChildren('A szinkod ezt nem olvassa: ', english(reasonOf(stderr)));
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

    // The pickers: one group of choices a band, the colours the core offers there and ?.
    let bandCount = 4;
    let picks = [];

    function choice(name, value, caption, checked, labelText = caption) {
        const input = element('input', { type: 'radio', name, value });
        input.checked = checked;
        return element('label', { class: 'chip' }, input, swatchElement(caption),
            element('span', { class: 'name', text: labelText }));
    }

    function buildPickers() {
        const marking = markingOf(bandCount);
        const roles = roleNamesOf(bandCount);
        picks = marking.bands.map((band, index) => {
            const kept = picks[index];
            const offered = band.offers.map(captionOf);
            return kept === unknownWord || offered.includes(kept) ? kept : null;
        });
        pickers.replaceChildren(...marking.bands.map((band, index) => {
            const name = `band${band.number}`;
            const group = element('fieldset', { class: 'band' },
                element('legend', { text: `${band.number}. sáv: ${roles[index]}` }));
            const chips = element('div', { class: 'chips' },
                ...band.offers.map(captionOf)
                    .map((caption) => choice(name, caption, caption, picks[index] === caption)),
                choice(name, unknownWord, unknownWord, picks[index] === unknownWord, 'nem tudom (?)'));
            group.append(chips);
            group.addEventListener('change', (event) => {
                picks[index] = event.target.value;
                readPicks();
            });
            return group;
        }));
    }

    function readPicks() {
        if (picks.some((pick) => pick === null)) {
            const missing = picks.map((pick, index) => (pick === null ? index + 1 : null))
                .filter((band) => band !== null);
            draw(picks);
            answer.textContent = `Válasszon színt a(z) ${missing.join('., ')}. sávnak is.`;
            details.replaceChildren();
            return;
        }
        typed.value = picks.join(' ');
        remember(picks);
        read(picks, true);
    }

    // The pickers set to a reading szinkod gave, where every band is one they offer.
    function pickAs(colours) {
        const marking = markingOf(colours.length);
        const offered = (band, caption) => caption === unknownWord || band.offers.map(captionOf).includes(caption);
        if (!marking || !marking.bands.every((band, index) => offered(band, colours[index])))
            return;
        bandCount = colours.length;
        picks = [...colours];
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
    countChips.addEventListener('change', (event) => {
        bandCount = Number(event.target.value);
        buildPickers();
        draw(picks);
    });
    buildPickers();

    document.getElementById('pickForm').addEventListener('submit', (event) => event.preventDefault());
    document.getElementById('typeForm').addEventListener('submit', (event) => {
        event.preventDefault();
        const words = wordsOf(typed.value);
        remember(words);
        read(words);
    });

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
            showRejected(result.stderr);
            return;
        }
        const { colours } = JSON.parse(result.stdout);
        draw(colours);
        answer.textContent = `${words.join(' ')}: ${colours.length} sávval ${coloursText(colours)}`;
        details.replaceChildren();
    });

    // ?q=WORDS opens the view with their reading.
    const query = new URLSearchParams(location.search).get('q') ?? '';
    typed.value = query;
    read(wordsOf(query));
    view.dataset.ready = 'true';
}
