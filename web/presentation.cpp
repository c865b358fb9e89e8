// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation.h"

#include "markings/codereading.h"
#include "markings/colours.h"
#include "markings/printedcode.h"
#include "wording/codes.h"
#include "wording/quoting.h"
#include "wording/refusals.h"
#include "wording/values.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <variant>

namespace page {

namespace {

using i18n::format;
using markings::CodeKind;
using markings::CodeReading;
using markings::ExactValue;
using markings::Marking;
using markings::Reading;
using markings::Role;

// The SI prefixes a value is shown with, largest first; below a kiloohm it has none.
struct SiPrefix {
    // The power of ten the prefix stands for; a prefix of 0 with an empty symbol is used for plain
    // ohms.
    int exponent;
    std::string_view symbol;
};
// The order matters: prefixOf takes the first prefix whose exponent the value's magnitude reaches,
// so listing a smaller prefix first would hide the larger ones.
constexpr std::array<SiPrefix, 4> siPrefixes{{{12, "T"}, {9, "G"}, {6, "M"}, {3, "k"}}};

// The power of ten of a value's leading digit.
int magnitudeOf(ExactValue value)
{
    // Example: 4700 held as significand 47 with exponent 2 has two digits, so 2 − 1 + 2 = 3, the
    // kilo prefix's exponent.
    return markings::digitCount(value.significand) - 1 + value.exponent;
}

// A zero significand has no leading digit, so zero gets plain ohms, as does any magnitude below 3.
// A 2.2 MΩ value (magnitude 6) gets "M", and anything from 10^12 up stays at "T".
SiPrefix prefixOf(ExactValue value)
{
    if (value.significand != 0)
        for (const SiPrefix &prefix : siPrefixes)
            if (magnitudeOf(value) >= prefix.exponent)
                return prefix;
    return {0, ""};
}

// Only the exponent moves, so no digit is lost: 47·10^2 scaled by "k" becomes 47·10^-1, which
// reads as 4.7.
ExactValue scaled(ExactValue value, const SiPrefix &prefix)
{
    return ExactValue::of(value.significand, value.exponent - prefix.exponent);
}

std::string caption(markings::ColourIndex colour)
{
    return std::string(markings::captionOf(colour));
}

// Gives one DrawnBand per band. An unpicked band becomes an empty DrawnBand, which bandName shows
// as "no colour".
std::vector<DrawnBand> drawnBands(const Marking &marking)
{
    std::vector<DrawnBand> bands;
    for (const auto &colour : marking)
        bands.push_back(colour ? DrawnBand{caption(*colour)} : DrawnBand{});
    return bands;
}

// The separator is left out while the text built so far is empty, so empty parts at the start add
// no separator.
std::string joined(std::span<const std::string> parts, std::string_view separator)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

// The numbers (band 1 as 1) of the bands left unpicked.
std::vector<int> unpickedBands(const Marking &marking)
{
    // Example: a five-band marking with bands 2 and 5 unset gives {2, 5}.
    std::vector<int> numbers;
    for (std::size_t i = 0; i < marking.size(); ++i)
        if (!marking[i])
            numbers.push_back(static_cast<int>(i + 1));
    return numbers;
}

// The page's words in one language, made from the catalogue's messages.
class Words {
public:
    // Holds a reference only, so a Words object must not outlive the Messages it was built on.
    // Presenter builds a short-lived one from its own catalogue on each call.
    explicit Words(const i18n::Messages &messages) : messages_(messages) { }

    std::string_view tr(std::string_view message) const { return messages_.tr(message); }
    std::string_view trc(std::string_view context, std::string_view message) const
    {
        return messages_.trc(context, message);
    }
    // Chooses the singular or plural form according to `count`, following the catalogue's plural
    // rules.
    std::string_view trn(std::string_view singular, std::string_view plural, std::size_t count) const
    {
        return messages_.trn(singular, plural, count);
    }

    // "4.7 kΩ": the value in the prefix's unit.
    std::string ohms(ExactValue value, const SiPrefix &prefix) const
    {
        // With the "k" prefix, 4700 is written as ohmsNumber(4.7) followed by " kΩ". With the
        // empty prefix the symbol adds nothing, which gives "4700 Ω".
        return wording::ohmsNumber(scaled(value, prefix), messages_) + " " + std::string(prefix.symbol) + "Ω";
    }
    std::string ohms(ExactValue value) const { return ohms(value, prefixOf(value)); }

    // "4.7 kΩ (4700 Ω)": with a prefix, the plain ohms too.
    std::string value(ExactValue value) const
    {
        const SiPrefix prefix = prefixOf(value);
        // Below a kiloohm the plain form is the only form, so it is not repeated in parentheses.
        if (prefix.exponent == 0)
            return ohms(value, prefix);
        return ohms(value, prefix) + " (" + ohms(value, SiPrefix{0, ""}) + ")";
    }

    // The range in the unit its value is shown in.
    std::string range(const markings::ToleranceRange &range, ExactValue of) const
    {
        // Both ends are scaled by the prefix of the nominal value, not by their own, so a range
        // around 1 kΩ stays in kΩ even where its lower end is under 1000 Ω.
        const SiPrefix prefix = prefixOf(of);
        const markings::ToleranceRange inUnit{scaled(range.minimum, prefix), scaled(range.maximum, prefix)};
        return wording::rangeText(inUnit, messages_) + " " + std::string(prefix.symbol) + "Ω";
    }

    std::string percent(std::int32_t basisPoints) const
    {
        return wording::percentText(basisPoints, messages_);
    }
    std::string ppm(std::int32_t ppmPerKelvin) const { return wording::ppmText(ppmPerKelvin, messages_); }
    std::string series(const markings::SeriesCheck &check) const
    {
        return wording::seriesText(check, messages_);
    }

    std::string refusal(const markings::Refusal &refusal) const
    {
        return wording::refusalText(refusal, messages_);
    }

    // "Band 1"
    std::string place(int band) const { return format(tr("Band %s"), {std::to_string(band)}); }

    // Band numbers in a sentence that names them: "4, 5" ("4., 5." in Hungarian).
    std::string bandNumbers(std::span<const int> numbers) const
    {
        // Each number goes through trc so that a language can add its ordinal mark; Hungarian, for
        // example, gives "4." in place of "4".
        std::vector<std::string> each;
        for (const int number : numbers)
            // TRANSLATORS: a band's number among others, as in "bands 4, 5"; Hungarian writes
            // the ordinal's dot.
            each.push_back(format(trc("band number", "%s"), {std::to_string(number)}));
        return joined(each, ", ");
    }

    // What each band of `bandCount` bands means; a zero-ohm link's one band is the link.
    std::vector<std::string> meanings(std::size_t bandCount) const
    {
        // One band means a zero-ohm link. For other counts, each role that rolesOf gives adds one
        // meaning. Digit roles are numbered in the order they come, so three digit roles read
        // digit 1, digit 2, digit 3.
        if (bandCount == 1)
            return {std::string(trc("band role", "zero-ohm link"))};
        std::vector<std::string> meanings;
        int digit = 0;
        for (const Role role : markings::rolesOf(bandCount)) {
            switch (role) {
            case Role::FirstDigit:
            case Role::Digit:
                meanings.push_back(format(trc("band role", "digit %s"), {std::to_string(++digit)}));
                break;
            case Role::Multiplier:
                meanings.emplace_back(trc("band role", "multiplier"));
                break;
            case Role::Tolerance:
                meanings.emplace_back(trc("band role", "tolerance"));
                break;
            case Role::TemperatureCoefficient:
                meanings.emplace_back(trc("band role", "temperature coefficient"));
                break;
            }
        }
        return meanings;
    }

    // An empty band reads "no colour". A band whose first caption is anyColour reads "not known".
    // Otherwise its captions are joined, as in "red or brown".
    std::string bandName(const DrawnBand &band) const
    {
        if (band.empty())
            return std::string(tr("no colour"));
        if (band.front() == anyColour)
            return std::string(tr("not known"));
        return joined(band, tr(" or "));
    }

    // Builds the picture's legend (one row per band, place and meaning, then colours) and its
    // title. The note goes at the end of the title and is also kept in the note field on its own.
    Drawing drawing(std::span<const DrawnBand> bands, std::string note) const
    {
        Drawing drawing;
        drawing.note = std::move(note);
        // roles[i] is read for every band, so meanings must give exactly one entry per band.
        const std::vector<std::string> roles = meanings(bands.size());
        // With no meanings, no bands are stored and the title ignores the note.
        if (roles.empty()) {
            drawing.title = tr("Resistor without bands");
            return drawing;
        }
        drawing.bands.assign(bands.begin(), bands.end());
        std::vector<std::string> names;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            names.push_back(bandName(bands[i]));
            // TRANSLATORS: a band's place and what it means, before its colours in the legend.
            drawing.legend.push_back(
                {format(tr("%1$s (%2$s):"), {place(static_cast<int>(i + 1)), roles[i]}), names.back()});
        }
        const std::string count = std::to_string(bands.size());
        // For example: "Resistor with 4 bands: yellow, violet, red, gold (read from the other
        // end)".
        drawing.title
            = format(trn("Resistor with %1$s band: %2$s", "Resistor with %1$s bands: %2$s", bands.size()),
                {count, joined(names, ", ")});
        if (!drawing.note.empty())
            drawing.title += " " + drawing.note;
        return drawing;
    }

    // What the window's boxes show of five or six bands, or why they show nothing of them.
    std::optional<Fact> windowFact(const Reading &reading) const
    {
        const std::string term(trc("fact", "The window's texts"));
        if (reading.window) {
            const markings::WindowTexts &boxes = *reading.window;
            // The pieces are kept next to their joined text, so the window's boxes can be filled
            // one piece at a time. The tolerance and its comma are added only when the box has
            // one.
            std::vector<std::string> pieces{boxes.value, " ", boxes.unit};
            if (!boxes.tolerance.empty())
                pieces.insert(pieces.end(), {", ", boxes.tolerance});
            return Fact{term, joined(pieces, ""), true, std::move(pieces)};
        }
        // beyondWindow is 0 when every band fits the window's grid. Otherwise it is the 1-based
        // number of the band that does not fit, hence the − 1 when indexing. at() throws if that
        // number lies past the marking's end.
        if (reading.beyondWindow == 0)
            return std::nullopt;
        const auto colour = reading.marking.at(static_cast<std::size_t>(reading.beyondWindow - 1));
        return Fact{term,
            format(tr("none: the window's grid has no %1$s in band %2$s"),
                {colour ? caption(*colour) : std::string("-"), std::to_string(reading.beyondWindow)})};
    }

    // A reading's code, value and tolerance, as far as it has them: "4K7J, 4.7 kΩ, 5 %".
    std::string shortText(const Reading &reading) const
    {
        // An incomplete reading has no code or value, so its short text can be just the tolerance,
        // or empty.
        std::vector<std::string> parts;
        if (reading.complete) {
            parts.push_back(markings::letterCodeOf(reading));
            parts.push_back(ohms(reading.marked.ohms));
        }
        if (reading.marked.toleranceBasisPoints)
            parts.push_back(percent(*reading.marked.toleranceBasisPoints));
        return joined(parts, ", ");
    }

    // The facts keep a fixed order. Tolerance is always listed, as "none (band 5 not picked)" when
    // the reading has none. The window's fact comes last, and only if windowFact gives one.
    Facts readingFacts(const Reading &reading) const
    {
        Facts facts;
        if (reading.complete)
            facts.push_back({std::string(trc("fact", "Value")), value(reading.marked.ohms)});
        if (reading.marked.toleranceBasisPoints)
            facts.push_back(
                {std::string(trc("fact", "Tolerance")), percent(*reading.marked.toleranceBasisPoints)});
        else
            facts.push_back(
                {std::string(trc("fact", "Tolerance")), std::string(tr("none (band 5 not picked)"))});
        if (reading.range)
            facts.push_back({std::string(trc("fact", "Range")), range(*reading.range, reading.marked.ohms)});
        if (reading.complete)
            facts.push_back({std::string(trc("fact", "IEC code")), markings::letterCodeOf(reading)});
        if (reading.series)
            facts.push_back({std::string(trc("fact", "Series")), series(*reading.series)});
        if (reading.marked.ppmPerKelvin)
            facts.push_back(
                {std::string(trc("fact", "Temperature coefficient")), ppm(*reading.marked.ppmPerKelvin)});
        if (auto window = windowFact(reading))
            facts.push_back(std::move(*window));
        return facts;
    }

    Answer zeroOhmLink(const Reading &reading) const
    {
        Answer answer;
        answer.kind = AnswerKind::Reading;
        const std::string code = markings::letterCodeOf(reading);
        // The same "none" text fills both the Tolerance and the Series facts, since a link has
        // neither.
        const std::string none(tr("none (a zero-ohm link)"));
        answer.summary
            = joined(std::array{code, ohms(reading.marked.ohms), std::string(tr("zero-ohm link"))}, ", ");
        answer.drawing = drawing(drawnBands(reading.marking), {});
        answer.sections.push_back({{std::string(trc("fact", "Value")), value(reading.marked.ohms)},
            {std::string(trc("fact", "Tolerance")), none}, {std::string(trc("fact", "IEC code")), code},
            {std::string(trc("fact", "Series")), none}});
        return answer;
    }

    Answer single(const markings::SingleReading &single) const
    {
        const Reading &reading = single.reading;
        // A zero-ohm link gets its own fixed summary and facts, with no other-end fact.
        if (reading.zeroOhmLink())
            return zeroOhmLink(reading);
        Answer answer;
        answer.kind = AnswerKind::Reading;
        const std::string note
            = single.fromOtherEnd ? std::string(tr("(read from the other end)")) : std::string();
        answer.drawing = drawing(drawnBands(reading.marking), note);
        // Example: bands 3 and 5 unpicked give "Incomplete reading: bands 3, 5 are not picked."
        // (Hungarian would write "3., 5.").
        if (!reading.complete) {
            const std::vector<int> unpicked = unpickedBands(reading.marking);
            answer.summary = format(trn("Incomplete reading: band %s is not picked.",
                                        "Incomplete reading: bands %s are not picked.", unpicked.size()),
                {bandNumbers(unpicked)});
        } else {
            answer.summary = shortText(reading) + (note.empty() ? "" : " " + note);
        }
        // When the reading came from the other end, its reversed colour words come first, ahead of
        // the common facts.
        Facts facts;
        if (single.fromOtherEnd)
            facts.push_back({std::string(trc("fact", "Reading")),
                format(tr("from the other end: %s"), {wording::colourWords(reading.marking)})});
        for (Fact &fact : readingFacts(reading))
            facts.push_back(std::move(fact));
        std::string other;
        // The reversal holds either a reading, a reason why there is none, or neither. The "From
        // the other end" fact is added in every case, with empty text in the last.
        if (const auto &reversed = single.reversal.reading) {
            std::string what = shortText(*reversed);
            if (reversed->series)
                what += " (" + series(*reversed->series) + ")";
            other = format(tr("%1$s: %2$s"), {wording::colourWords(reversed->marking), what});
        } else if (single.reversal.whyNot) {
            other = format(tr("not a valid reading: %s"), {refusal(*single.reversal.whyNot)});
        }
        facts.push_back({std::string(trc("fact", "From the other end")), other});
        answer.sections.push_back(std::move(facts));
        // The window's boxes are passed on whole, next to the windowFact text that readingFacts
        // already gave.
        answer.window = reading.window;
        return answer;
    }

    // The bands of a listing as drawn: in the colours its readings as written agree on, where
    // every reading is listed, else in the colours each word names; ? where a word names any.
    std::vector<DrawnBand> listingBands(
        const markings::Listing &listing, std::span<const std::string> words) const
    {
        // "whole" is true when this page shows every reading of the listing, so the colours seen
        // on it are all the colours there are.
        const bool whole = listing.shown.size() == listing.count;
        std::vector<DrawnBand> bands;
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Each typed word is parsed again at its own band's position, to learn whether it
            // named any colour or which ones. A word that fails to parse is drawn as "?".
            const auto parsed = markings::parseBandWord(words[i], words.size(), colourcode::bandAt(i));
            const auto *word = std::get_if<markings::BandWord>(&parsed);
            DrawnBand seen;
            // Collects the distinct captions of this band in the order first seen. Readings from
            // the other end are skipped, since only readings as written are drawn.
            for (const markings::ListedReading &listed : listing.shown) {
                const auto &colour = listed.reading.marking.at(i);
                if (listed.reversed || !colour)
                    continue;
                if (std::find(seen.begin(), seen.end(), caption(*colour)) == seen.end())
                    seen.push_back(caption(*colour));
            }
            // When only part of the listing is shown, the page's readings may leave out colours.
            // In that case the word's own colours are drawn rather than those seen.
            if (!word || word->any || seen.empty()) {
                bands.push_back({std::string(anyColour)});
            } else if (whole) {
                bands.push_back(std::move(seen));
            } else {
                DrawnBand named;
                for (const auto &colour : word->colours)
                    if (colour)
                        named.push_back(caption(*colour));
                bands.push_back(std::move(named));
            }
        }
        return bands;
    }

    // Where a listing's page stands among its pages, and the words of the controls that turn them.
    ListingPages pages(const markings::Listing &listing) const
    {
        ListingPages pages;
        constexpr std::size_t size = markings::listedByDefault;
        // Pages are listedByDefault readings long. With a page size of 10, a listing starting at
        // reading index 20 of 95 is page 3 of (95 + 9) / 10 = 10.
        pages.page = listing.first / size + 1;
        pages.count = (listing.count + size - 1) / size;
        pages.firstReading = listing.first + 1;
        // previous and next are set only where such a page exists: none before page 1 and none
        // after the last.
        if (pages.page > 1)
            pages.previous = pages.page - 1;
        if (pages.page < pages.count)
            pages.next = pages.page + 1;
        // TRANSLATORS: which readings of a listing a page shows: the first, the last and of how
        // many.
        pages.range = format(tr("Readings %1$s–%2$s of %3$s"),
            {messages_.count(listing.first + 1), messages_.count(listing.first + listing.shown.size()),
                messages_.count(listing.count)});
        pages.label = trc("listing pages", "Pages of the readings");
        pages.first = trc("listing pages", "First");
        pages.before = trc("listing pages", "Previous");
        pages.after = trc("listing pages", "Next");
        pages.last = trc("listing pages", "Last");
        pages.pageField = trc("listing pages", "Page");
        // TRANSLATORS: after the field of a page's number: "Page [2] of 21,060".
        pages.ofPages = format(trc("listing pages", "of %s"), {messages_.count(pages.count)});
        pages.go = trc("listing pages", "Show");
        return pages;
    }

    Answer listing(const markings::Listing &listing, std::span<const std::string> words) const
    {
        Answer answer;
        answer.kind = AnswerKind::Listing;
        answer.drawing = drawing(listingBands(listing, words), {});
        // The summary counts the whole listing, not the page, so it stays the same on every page.
        answer.summary = format(trn("%1$s possible reading (%2$s standard)",
                                    "%1$s possible readings (%2$s standard)", listing.count),
            {messages_.count(listing.count), messages_.count(listing.standardCount)});
        ListingTexts texts;
        texts.count
            = format(trn("%s band.", "%s bands.", listing.bandCount), {std::to_string(listing.bandCount)});
        texts.label = tr("Possible readings");
        // The page controls are added only when the listing does not fit on the page shown.
        if (listing.shown.size() < listing.count)
            texts.pages = pages(listing);
        for (const markings::ListedReading &listed : listing.shown) {
            const Reading &reading = listed.reading;
            Candidate candidate;
            for (const auto &colour : reading.marking)
                candidate.colours.push_back(colour ? std::optional(caption(*colour)) : std::nullopt);
            candidate.bands = wording::colourWords(reading.marking);
            if (listed.reversed)
                candidate.bands += " " + std::string(tr("(from the other end)"));
            // The value text grows in a fixed order: the short text or "incomplete", the range in
            // parentheses, the series name, then the temperature coefficient.
            candidate.value
                = reading.complete ? shortText(reading) : std::string(trc("listed reading", "incomplete"));
            if (reading.range)
                candidate.value += " (" + range(*reading.range, reading.marked.ohms) + ")";
            if (reading.series)
                candidate.value += ", " + std::string(reading.series->series.name);
            if (reading.marked.ppmPerKelvin)
                candidate.value += ", " + ppm(*reading.marked.ppmPerKelvin);
            candidate.standard = listed.standard;
            candidate.verdict
                = listed.standard ? trc("listed reading", "standard") : trc("listed reading", "not standard");
            texts.candidates.push_back(std::move(candidate));
        }
        answer.listing = std::move(texts);
        return answer;
    }

    // `readings` must not be empty, since front() is read. Presenter::read calls this only with
    // what readCode returned when it gave no refusal.
    Answer code(std::string_view word, std::span<const CodeReading> readings) const
    {
        Answer answer;
        answer.kind = AnswerKind::Code;
        const CodeReading &first = readings.front();
        const std::string firstCode
            = markings::letterCode(first.printed.ohms, first.printed.toleranceBasisPoints);
        // The picture is chosen in order: a zero-ohm link as one black band, else the first
        // reading's four-band marking, else its five-band one, else a resistor without bands.
        if (first.printed.kind == CodeKind::ZeroOhmLink)
            answer.drawing = drawing(drawnBands(Marking{markings::Black}), {});
        else if (const auto *four = std::get_if<Marking>(&first.fourBands))
            answer.drawing = drawing(drawnBands(*four), format(tr("(%s with four bands)"), {firstCode}));
        else if (const auto *five = std::get_if<Marking>(&first.fiveBands))
            answer.drawing = drawing(drawnBands(*five), format(tr("(%s with five bands)"), {firstCode}));
        else
            answer.drawing = drawing({}, {});

        const std::string shown = wording::shownWord(word);
        std::vector<std::string> each;
        // Each reading of the code gets its own section of facts. Its "letters: ohms" line is
        // gathered for the summary.
        for (const CodeReading &reading : readings) {
            const markings::PrintedValue &printed = reading.printed;
            const std::string letters = markings::letterCode(printed.ohms, printed.toleranceBasisPoints);
            each.push_back(format(tr("%1$s: %2$s"), {letters, ohms(printed.ohms)}));
            Facts facts{
                {std::string(trc("fact", "Code")),
                    format(tr("%1$s: %2$s"), {shown, wording::codeKindText(printed.kind, messages_)})},
                {std::string(trc("fact", "Value")), value(printed.ohms)},
                {std::string(trc("fact", "Tolerance")), wording::codeToleranceText(reading, messages_)}};
            if (reading.range)
                facts.push_back({std::string(trc("fact", "Range")), range(*reading.range, printed.ohms)});
            facts.push_back({std::string(trc("fact", "IEC code")), letters});
            facts.push_back(
                {std::string(trc("fact", "Series")), wording::codeSeriesText(reading, messages_)});
            facts.push_back({std::string(trc("fact", "With four bands")),
                wording::valueColoursText(reading.fourBands, 4, reading.tolerance, messages_)});
            facts.push_back({std::string(trc("fact", "With five bands")),
                wording::valueColoursText(reading.fiveBands, 5, reading.tolerance, messages_)});
            answer.sections.push_back(std::move(facts));
        }
        // Several readings give "472 reads 2 ways: … or …". A single reading gives its own line,
        // with the printed tolerance added when there is one.
        if (readings.size() > 1)
            answer.summary = format(tr("%1$s reads %2$s ways: %3$s"),
                {shown, std::to_string(readings.size()), joined(each, tr(" or "))});
        else if (first.printed.toleranceBasisPoints)
            answer.summary = each.front() + ", " + percent(*first.printed.toleranceBasisPoints);
        else
            answer.summary = each.front();
        return answer;
    }

    // `lead` must hold one %s, which the refusal's text fills.
    Answer refused(std::string_view lead, const markings::Refusal &why) const
    {
        Answer answer;
        answer.kind = AnswerKind::Refusal;
        answer.summary = format(lead, {refusal(why)});
        answer.drawing = drawing({}, {});
        return answer;
    }

    Answer marking(const Marking &marking, const markings::EncodingRequest &request) const
    {
        Answer answer;
        answer.kind = AnswerKind::Marking;
        answer.drawing = drawing(drawnBands(marking), {});
        std::vector<std::string> typed{wording::shownWord(request.value)};
        // The typed value is always echoed; the tolerance and the temperature coefficient only
        // when they were typed.
        for (const auto &word : {request.tolerance, request.tempco})
            if (word)
                typed.push_back(wording::shownWord(*word));
        std::string colours = wording::colourWords(marking);
        const std::vector<int> unmarked = unpickedBands(marking);
        // Bands left without a colour are named after the colour words, for example "(no colour in
        // band 5)".
        if (!unmarked.empty())
            colours += " "
                + format(trn("(no colour in band %s)", "(no colour in bands %s)", unmarked.size()),
                    {bandNumbers(unmarked)});
        answer.summary = format(trn("Colours with %1$s band (%2$s): %3$s",
                                    "Colours with %1$s bands (%2$s): %3$s", marking.size()),
            {std::to_string(marking.size()), joined(typed, " "), colours});
        return answer;
    }

    // A request short of what its marking has a band for: the tolerance or the temperature
    // coefficient to type too.
    Answer missing(const markings::Refusal &why) const
    {
        // A prompt, not a refusal: the page asks for one more input and draws no bands.
        Answer answer;
        answer.kind = AnswerKind::Prompt;
        // A missing temperature coefficient is worded for six bands alone. A missing tolerance
        // uses why.count as the band count.
        if (why.kind == markings::RefusalKind::TempcoMissing)
            answer.summary = tr("Six bands need a temperature coefficient: type one too.");
        else
            answer.summary = format(trn("A marking of %s band needs a tolerance: type one too.",
                                        "A marking of %s bands needs a tolerance: type one too.", why.count),
                {std::to_string(why.count)});
        answer.drawing = drawing({}, {});
        return answer;
    }

    // A colour's code in the chart, or the sign of none.
    std::string chartCell(std::optional<std::string> text) const
    {
        // TRANSLATORS: a cell of the colour chart for a colour that marks nothing there.
        return text ? std::move(*text) : std::string(trc("colour chart", "–"));
    }

    // A chart's columns for what the bands of one role mark (the tolerance, the temperature
    // coefficient): one column for the band counts that agree, with its heading, in its counts'
    // order.
    void addRoleColumns(ColourChart &chart, Role role, std::string_view heading) const
    {
        // Band counts whose cells are equal share one column; `counts` keeps them in rising order.
        struct Column {
            std::vector<std::size_t> counts;
            std::vector<std::string> cells;
        };
        std::vector<Column> columns;
        // Counts the band counts that have this role at all, so a column covering all of them
        // keeps the plain heading.
        std::size_t countsWithRole = 0;
        for (std::size_t count = markings::fewestBands; count <= markings::mostBands; ++count) {
            const auto roles = markings::rolesOf(count);
            const auto place = std::find(roles.begin(), roles.end(), role);
            if (place == roles.end())
                continue;
            ++countsWithRole;
            // The role's index in rolesOf(count) gives the band position that offers() is asked
            // about.
            const auto band = colourcode::bandAt(static_cast<std::size_t>(place - roles.begin()));
            std::vector<std::string> cells;
            // The cells follow markingColours, the same order colourChart uses for its rows, so
            // cell k belongs in row k.
            for (const markings::ColourIndex colour : markings::markingColours) {
                const markings::ColourCode &code = markings::fullCodeOf(colour);
                std::optional<std::string> text;
                if (markings::offers(count, band, colour))
                    text = role == Role::Tolerance ? percent(code.toleranceBasisPoints)
                                                   : ppm(code.ppmPerKelvin);
                cells.push_back(chartCell(std::move(text)));
            }
            // A count whose cells equal an earlier column's joins that column rather than adding a
            // new one.
            const auto same = std::find_if(columns.begin(), columns.end(),
                [&cells](const Column &column) { return column.cells == cells; });
            if (same != columns.end())
                same->counts.push_back(count);
            else
                columns.push_back({{count}, std::move(cells)});
        }
        for (Column &column : columns) {
            std::string title(heading);
            // Example: if 4 and 5 bands agree but 6 differs, the headings read "Tolerance, 4, 5
            // bands" and "Tolerance, 6 bands".
            if (column.counts.size() < countsWithRole) {
                std::vector<std::string> counts;
                for (const std::size_t count : column.counts)
                    counts.push_back(std::to_string(count));
                // TRANSLATORS: a column of the colour chart for some band counts only:
                // "Tolerance, 4, 5 bands".
                title = format(tr("%1$s, %2$s bands"), {title, joined(counts, ", ")});
            }
            chart.headings.push_back(std::move(title));
            // The rows must already exist, one per marking colour. colourChart builds them before
            // calling this, and changing that order would leave the cells with no rows.
            for (std::size_t row = 0; row < chart.rows.size(); ++row)
                chart.rows[row].cells.push_back(std::move(column.cells[row]));
        }
    }

    ColourChart colourChart() const
    {
        ColourChart chart;
        chart.title = tr("Colour chart");
        chart.headings = {std::string(trc("colour chart", "Colour")),
            std::string(trc("colour chart", "Digit")), std::string(trc("colour chart", "Multiplier"))};
        for (const markings::ColourIndex colour : markings::markingColours) {
            const auto digit = markings::digitOf(colour);
            // The multiplier is 1·10^exponent shown through ohms, so an exponent of 4 reads "×10
            // kΩ".
            const ExactValue multiplier = ExactValue::of(1, markings::multiplierExponentOf(colour));
            // TRANSLATORS: a multiplier in the colour chart: "×10 kΩ".
            std::string times = format(tr("×%s"), {ohms(multiplier)});
            chart.rows.push_back({caption(colour),
                {chartCell(digit ? std::optional(std::to_string(*digit)) : std::nullopt), std::move(times)}});
        }
        addRoleColumns(chart, Role::Tolerance, trc("colour chart", "Tolerance"));
        addRoleColumns(chart, Role::TemperatureCoefficient, trc("colour chart", "Temperature coefficient"));
        // Band counts with no tolerance role add a sentence each to the note, giving the tolerance
        // such markings have.
        for (std::size_t count = markings::fewestBands; count <= markings::mostBands; ++count) {
            const auto roles = markings::rolesOf(count);
            if (std::find(roles.begin(), roles.end(), Role::Tolerance) == roles.end())
                chart.note += (chart.note.empty() ? "" : " ")
                    + format(trn("A marking of %1$s band has no tolerance band: it marks %2$s.",
                                 "A marking of %1$s bands has no tolerance band: it marks %2$s.", count),
                        {std::to_string(count), percent(markings::noToleranceBandBasisPoints)});
        }
        return chart;
    }

private:
    // A reference to the Presenter's catalogue (see the constructor of Words).
    const i18n::Messages &messages_;
};

} // namespace

Presenter::Presenter(i18n::Language language) : messages_(language) { }

std::string_view Presenter::languageTag() const
{
    // Any language other than Hungarian is tagged "en".
    return messages_.language() == i18n::Language::Hungarian ? "hu" : "en";
}

Answer Presenter::read(std::span<const std::string> words, std::size_t page) const
{
    const Words wording(messages_);
    // No words at all gives a blank answer with a drawing of no bands, not a refusal.
    if (words.empty())
        return {AnswerKind::Nothing, {}, wording.drawing({}, {}), {}, std::nullopt, std::nullopt};
    // TRANSLATORS: why words are no reading; %s is the reason.
    const std::string_view lead = messages_.tr("This cannot be read: %s");
    // A single word that looks like a printed code is read as a code; anything else is read as
    // band colours.
    if (words.size() == 1 && markings::isCodeWord(words.front())) {
        const auto readings = markings::readCode(words.front());
        if (const auto *why = std::get_if<markings::Refusal>(&readings))
            return wording.refused(lead, *why);
        return wording.code(words.front(), std::get<std::vector<CodeReading>>(readings));
    }
    constexpr std::size_t size = markings::listedByDefault;
    // A page beyond any listing's reads as the last.
    const std::size_t before
        = std::min(std::max<std::size_t>(page, 1) - 1, std::numeric_limits<std::size_t>::max() / size);
    const markings::BandsAnswer answer
        = markings::readBands(words, markings::ListingPage{before * size, size});
    if (const auto *why = std::get_if<markings::Refusal>(&answer))
        return wording.refused(lead, *why);
    if (const auto *single = std::get_if<markings::SingleReading>(&answer))
        return wording.single(*single);
    const auto &listing = std::get<markings::Listing>(answer);
    // A page past the end shows nothing. The words are read again at the last page, (count + size
    // − 1) / size.
    if (listing.shown.empty() && listing.count > 0) {
        // Past the last page: the last.
        const std::size_t last = (listing.count + size - 1) / size;
        return read(words, last);
    }
    return wording.listing(listing, words);
}

// Each pick's captions are joined with "/", the same form typed words use for doubtful colours, as
// in "brown/red". Any empty pick gives a prompt in place of a reading.
Answer Presenter::readPicks(std::span<const DrawnBand> picks, std::size_t page) const
{
    std::vector<int> missing;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (picks[i].empty())
            missing.push_back(static_cast<int>(i + 1));
        words.push_back(joined(picks[i], "/"));
    }
    if (missing.empty())
        return read(words, page);
    const Words wording(messages_);
    Answer answer;
    answer.kind = AnswerKind::Prompt;
    answer.summary = format(
        messages_.trn("Pick a colour for band %s too.", "Pick a colour for bands %s too.", missing.size()),
        {wording.bandNumbers(missing)});
    // The prompt's picture shows the picks made so far, with the missing bands drawn as "no
    // colour".
    answer.drawing = wording.drawing(picks, {});
    return answer;
}

Answer Presenter::encode(const markings::EncodingRequest &request) const
{
    const Words wording(messages_);
    const auto marking = markings::encodeTyped(request);
    if (const auto *why = std::get_if<markings::Refusal>(&marking)) {
        // A missing tolerance or temperature coefficient becomes a prompt; every other refusal is
        // shown as one.
        if (why->kind == markings::RefusalKind::ToleranceMissing
            || why->kind == markings::RefusalKind::TempcoMissing)
            return wording.missing(*why);
        // TRANSLATORS: why a value has no marking; %s is the reason.
        return wording.refused(messages_.tr("This value cannot be marked so: %s"), *why);
    }
    // The core leaves five bands' tolerance band unpicked, as the window may; a part has one.
    const Marking &colours = std::get<Marking>(marking);
    // Applies only when no tolerance was typed and the marking has the window's band count with
    // its tolerance band empty.
    if (!request.tolerance && colours.size() == colourcode::windowBandCount
        && !colours[colourcode::indexOf(colourcode::Band::Tolerance)]) {
        markings::Refusal why{markings::RefusalKind::ToleranceMissing};
        why.count = colours.size();
        return wording.missing(why);
    }
    return wording.marking(colours, request);
}

ColourChart Presenter::colourChart() const
{
    return Words(messages_).colourChart();
}

Drawing Presenter::drawing(std::span<const DrawnBand> bands, std::string note) const
{
    return Words(messages_).drawing(bands, std::move(note));
}

// Gives one entry per role: the role, "Band n", its meaning, "Band n: meaning", and "Band n:
// several colours". meanings[i] is read for each role, so meanings must have as many entries as
// rolesOf gives.
std::vector<BandTexts> Presenter::bandTexts(std::size_t bandCount) const
{
    const Words wording(messages_);
    const std::vector<std::string> meanings = wording.meanings(bandCount);
    const auto roles = markings::rolesOf(bandCount);
    std::vector<BandTexts> bands;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const std::string place = wording.place(static_cast<int>(i + 1));
        bands.push_back(
            {roles[i], place, meanings[i], format(messages_.tr("%1$s: %2$s"), {place, meanings[i]}),
                format(messages_.tr("%1$s: %2$s"), {place, messages_.tr("several colours")})});
    }
    return bands;
}

} // namespace page
