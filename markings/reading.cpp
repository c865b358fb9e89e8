// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/reading.h"

#include "colourcode/picks.h"
#include "markings/colours.h"
#include "markings/names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace markings {

namespace {

using colourcode::Band;

// Without the window's texts, for a listing's count and order.
Reading readValue(const Marking &marking)
{
    // The reading starts with no series, range or window texts and a beyondWindow of 0; only a
    // complete marking gets a series check, and only one that also marks a tolerance gets a range.
    const auto marked = readMarking(marking);
    Reading reading{marking, marked, isComplete(marking), std::nullopt, std::nullopt, std::nullopt, 0};
    if (reading.complete) {
        reading.series = checkSeries(marked.ohms, marked.toleranceBasisPoints);
        if (marked.toleranceBasisPoints)
            reading.range = toleranceRange(marked.ohms, *marked.toleranceBasisPoints);
    }
    return reading;
}

Reading read(const Marking &marking)
{
    Reading reading = readValue(marking);
    // Window texts are filled only when the marking has at least windowBandCount bands and
    // firstBandBeyondWindow reports 0; a shorter marking keeps beyondWindow at 0 and no window
    // texts.
    if (marking.size() >= colourcode::windowBandCount) {
        reading.beyondWindow = firstBandBeyondWindow(marking);
        if (reading.beyondWindow == 0) {
            const colourcode::BoxTexts boxes = colourcode::readAsWindow(windowPicks(marking)).boxes;
            using colourcode::Box;
            reading.window
                = WindowTexts{boxes.text(Box::Value), boxes.text(Box::Unit), boxes.text(Box::Tolerance)};
        }
    }
    return reading;
}

// A single black band with an exact zero value and no tolerance or tempco, counted as complete.
Reading zeroOhmLink()
{
    return {Marking{Black}, MarkedValue{ExactValue{}, std::nullopt, std::nullopt}, true, std::nullopt,
        std::nullopt, std::nullopt, 0};
}

Reversal reverse(const Marking &marking)
{
    // Any unpicked band refuses the reversal at once, before any colour is checked.
    if (std::find(marking.begin(), marking.end(), std::nullopt) != marking.end())
        return {std::nullopt, Refusal{RefusalKind::ReversedUnpicked}};
    const Marking reversed(marking.rbegin(), marking.rend());
    // The first band, in bandsOf order, whose reversed colour that place does not offer decides
    // the refusal, which names that colour and band number.
    for (const Band band : bandsOf(reversed.size())) {
        const auto colour = *reversed[colourcode::indexOf(band)];
        if (!offers(reversed.size(), band, colour)) {
            Refusal why{RefusalKind::ReversedColourNotOffered};
            why.colour = colour;
            why.band = colourcode::numberOf(band);
            return {std::nullopt, why};
        }
    }
    return {read(reversed), std::nullopt};
}

// Calls `visit` with every combination of one colour from each set, the last band changing
// fastest.
template<typename Visit> void forEachCombination(const std::vector<Marking> &sets, Visit &&visit)
{
    // An odometer over the sets: at holds one index per band, and the marking is rebuilt from
    // those indices before each visit.
    Marking marking(sets.size());
    std::vector<std::size_t> at(sets.size(), 0);
    // An empty set means no combination at all, so visit is never called; with no sets at all it
    // is called once with an empty marking.
    for (const Marking &set : sets)
        if (set.empty())
            return;
    while (true) {
        for (std::size_t band = 0; band < sets.size(); ++band)
            marking[band] = sets[band][at[band]];
        visit(marking);
        std::size_t band = sets.size();
        // The last index is stepped; when it wraps it resets to 0 and carries into the band before
        // it. For sets of sizes 2 and 3 this visits (0,0), (0,1), (0,2), (1,0), (1,1), (1,2) and
        // then returns once the carry runs out at band 0.
        while (band > 0 && ++at[band - 1] == sets[band - 1].size())
            at[--band] = 0;
        if (band == 0)
            return;
    }
}

// A valid reading, kept small: ? in six bands gives close to a million of them.
class Candidate {
public:
    // Whether the value is standard is worked out once here, so the listing can sort and count
    // without reading each marking again.
    Candidate(const Marking &marking, bool reversed)
        : bandCount_(static_cast<std::uint8_t>(marking.size())), reversed_(reversed),
          standard_(readValue(marking).standard())
    {
        // Colours are kept as signed bytes, with an unpicked band stored as the unpicked value -1.
        for (std::size_t band = 0; band < bandCount_ && band < colours_.size(); ++band)
            colours_[band] = marking[band] ? static_cast<std::int8_t>(*marking[band]) : unpicked;
    }
    // Rebuilds the marking, turning -1 back into an unpicked band.
    Marking marking() const
    {
        Marking marking;
        for (std::size_t band = 0; band < bandCount_; ++band)
            marking.push_back(colours_[band] == unpicked ? BandColour() : BandColour(colours_[band]));
        return marking;
    }
    bool reversed() const { return reversed_; }
    bool standard() const { return standard_; }

private:
    static constexpr std::int8_t unpicked = -1;
    std::array<std::int8_t, mostBands> colours_{};
    std::uint8_t bandCount_;
    bool reversed_;
    bool standard_;
};

// The colours each place takes when the words are read from one end: a ? word stands for
// every colour the place it lands in offers, besides what else the word names.
std::vector<Marking> coloursByPlace(const std::vector<BandWord> &words, bool reversed)
{
    const std::size_t count = words.size();
    std::vector<Marking> places;
    for (std::size_t place = 0; place < count; ++place) {
        // Read from the other end, place 0 takes the last word, so a ? expands to what the place
        // it lands in offers rather than where it was written; colours already named are not added
        // twice.
        const BandWord &word = words[reversed ? count - 1 - place : place];
        Marking colours = word.colours;
        if (word.any)
            for (const auto colour : offeredColours(count, colourcode::bandAt(place)))
                if (std::find(colours.begin(), colours.end(), colour) == colours.end())
                    colours.emplace_back(colour);
        places.push_back(std::move(colours));
    }
    return places;
}

std::vector<Candidate> validReadings(const std::vector<BandWord> &words)
{
    const std::vector<Marking> asWritten = coloursByPlace(words, false);
    const std::vector<Marking> fromOtherEnd = coloursByPlace(words, true);
    // True when the marking could also be built from the words as written, so a reversed reading
    // that duplicates one already found is dropped.
    const auto writtenSoToo = [&asWritten](const Marking &marking) {
        for (std::size_t band = 0; band < marking.size(); ++band)
            if (std::find(asWritten[band].begin(), asWritten[band].end(), marking[band])
                == asWritten[band].end())
                return false;
        return true;
    };

    std::vector<Candidate> valid;
    // An incomplete reading is no resistor's, from either end.
    forEachCombination(asWritten, [&valid](const Marking &marking) {
        if (isComplete(marking) && isValid(marking))
            valid.emplace_back(marking, false);
    });
    forEachCombination(fromOtherEnd, [&](const Marking &marking) {
        if (isComplete(marking) && isValid(marking) && !writtenSoToo(marking))
            valid.emplace_back(marking, true);
    });
    // Standard readings move to the front while each group keeps its enumeration order: as written
    // first, then from the other end.
    std::stable_partition(valid.begin(), valid.end(), [](const Candidate &c) { return c.standard(); });
    return valid;
}

Listing listing(const std::vector<Candidate> &valid, std::size_t bandCount, ListingPage page)
{
    Listing listing;
    listing.bandCount = bandCount;
    // Both counts cover every valid reading, not just the page shown.
    listing.count = valid.size();
    listing.standardCount = static_cast<std::size_t>(
        std::count_if(valid.begin(), valid.end(), [](const Candidate &c) { return c.standard(); }));
    // The start is clamped to the number of readings, and the count is limited to what remains, so
    // a count of the largest size_t never overflows. With 10 readings, first 8 and count 5,
    // readings 8 and 9 are shown.
    listing.first = std::min(page.first, valid.size());
    const std::size_t end = listing.first + std::min(page.count, valid.size() - listing.first);
    // Only the readings shown are read in full, window texts included.
    for (std::size_t i = listing.first; i < end; ++i)
        listing.shown.push_back({read(valid[i].marking()), valid[i].reversed(), valid[i].standard()});
    return listing;
}

ListingPage pageOf(bool all)
{
    // Showing all means starting at 0 with the largest possible count, which listing clamps.
    return all ? ListingPage{0, std::numeric_limits<std::size_t>::max()} : ListingPage{};
}

// A single marking that is no valid reading as written is read from the other end where it
// is one there: which end band 1 is at is the commonest doubt.
std::variant<SingleReading, Refusal> readSingle(const std::vector<BandWord> &words)
{
    const std::size_t bandCount = words.size();
    Marking marking;
    std::optional<Band> refused;
    for (const Band band : bandsOf(bandCount)) {
        const BandColour colour = words[colourcode::indexOf(band)].colours.front();
        // Only the first picked colour that its place does not offer is kept; unpicked bands are
        // not checked here.
        if (colour && !offers(bandCount, band, *colour) && !refused)
            refused = band;
        marking.push_back(colour);
    }
    if (!refused)
        return SingleReading{read(marking), reverse(marking), false};
    // A marking with an unpicked band cannot be reversed, so it falls through to the refusal for
    // the band as written.
    Reversal fromOtherEnd = reverse(marking);
    if (!fromOtherEnd.reading) {
        Refusal why = bandRefusal(RefusalKind::ColourNotOffered, bandCount, *refused);
        why.colour = *marking[colourcode::indexOf(*refused)];
        return why;
    }
    // Reversing the reversed marking brings back the marking as written, which has a band not
    // offered, so this slot carries the refusal for reading it as written.
    Reversal asWritten = reverse(fromOtherEnd.reading->marking);
    return SingleReading{std::move(*fromOtherEnd.reading), std::move(asWritten), true};
}

template<typename Word> BandsAnswer readWords(std::span<const Word> words, ListingPage page)
{
    const std::size_t bandCount = words.size();
    // A lone black word is a zero-ohm link and is answered before the band count is checked.
    if (bandCount == 1 && colourNamed(words.front()) == Black) {
        const Reading link = zeroOhmLink();
        return SingleReading{link, Reversal{link, std::nullopt}, false};
    }
    if (bandCount < fewestBands || bandCount > mostBands) {
        Refusal why{RefusalKind::BandCount};
        why.count = bandCount;
        return why;
    }

    std::vector<BandWord> bandWords;
    // The first word that fails to parse refuses the whole answer.
    for (const Band band : bandsOf(bandCount)) {
        auto parsed = parseBandWord(words[colourcode::indexOf(band)], bandCount, band);
        if (const auto *why = std::get_if<Refusal>(&parsed))
            return *why;
        bandWords.push_back(std::move(std::get<BandWord>(parsed)));
    }

    // With no alternatives in any word there is exactly one marking to read; otherwise every
    // combination is tried from both ends.
    if (std::none_of(bandWords.begin(), bandWords.end(), [](const BandWord &w) { return w.alternatives; })) {
        auto single = readSingle(bandWords);
        if (auto *why = std::get_if<Refusal>(&single))
            return std::move(*why);
        return std::move(std::get<SingleReading>(single));
    }
    const auto valid = validReadings(bandWords);
    if (valid.empty())
        return Refusal{RefusalKind::NoValidReading};
    return listing(valid, bandCount, page);
}

} // namespace

std::string letterCodeOf(const Reading &reading)
{
    return letterCode(reading.marked.ohms, reading.marked.toleranceBasisPoints);
}

// Splits the word on '/' and reads each name as ?, - or a colour; names are matched through
// colourNamed, so the other names and accented or unaccented spellings count.
std::variant<BandWord, Refusal> parseBandWord(std::string_view word, std::size_t bandCount, Band band)
{
    BandWord parsed;
    const auto add = [&parsed](BandColour colour) {
        if (std::find(parsed.colours.begin(), parsed.colours.end(), colour) == parsed.colours.end())
            parsed.colours.push_back(colour);
    };
    for (std::size_t start = 0;;) {
        // A missing slash maps to the end of the word, so the last name runs to the end.
        const std::size_t slash = std::min(word.find('/', start), word.size());
        const std::string_view name = word.substr(start, slash - start);
        if (name == "?") {
            parsed.any = true;
        } else if (name == "-") {
            // - means an unpicked band and is allowed only in a band that readByWindow accepts.
            if (!readByWindow(bandCount, band))
                return bandRefusal(RefusalKind::UnpickedNotAllowed, bandCount, band);
            add(std::nullopt);
        } else if (const auto colour = colourNamed(name)) {
            add(*colour);
        } else {
            Refusal why = bandRefusal(RefusalKind::NotAColour, bandCount, band);
            why.word = std::string(name);
            return why;
        }
        if (slash == word.size())
            break;
        start = slash + 1;
    }
    // A slash alone is enough to count as alternatives: red/red keeps one colour but still goes to
    // the listing.
    parsed.alternatives
        = parsed.any || parsed.colours.size() > 1 || word.find_first_of("/?") != std::string_view::npos;
    return parsed;
}

BandsAnswer readBands(std::span<const std::string_view> words, bool all)
{
    return readWords(words, pageOf(all));
}

BandsAnswer readBands(std::span<const std::string> words, bool all)
{
    return readWords(words, pageOf(all));
}

BandsAnswer readBands(std::span<const std::string> words, ListingPage page)
{
    return readWords(words, page);
}

} // namespace markings
