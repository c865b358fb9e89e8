// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading band words: one marking with its reading from the other end, or, where the words
// name look-alike alternatives, every valid reading of them; one black band is a zero-ohm link.

#include "markings/exactvalue.h"
#include "markings/marking.h"
#include "markings/refusal.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace markings {

// What the window's boxes show after the same picks and "OK".
struct WindowTexts {
    std::string value, unit, tolerance;
};

// A marking with a band left unpicked is incomplete: it keeps the window's texts, but has no
// value, range, letter code or series, as no resistor has an unpicked band.
struct Reading {
    Marking marking;
    MarkedValue marked;
    bool complete = true;
    std::optional<SeriesCheck> series;
    std::optional<ToleranceRange> range;
    // Five and six bands whose picks the window's grid has; otherwise the first band it lacks.
    std::optional<WindowTexts> window;
    int beyondWindow = 0;

    bool standard() const { return series && series->standard; }
    bool zeroOhmLink() const { return marking.size() == 1; }
};

// The IEC 60062 letter code of a complete reading.
std::string letterCodeOf(const Reading &reading);

// The same resistor read from its other end, or why that is no valid reading.
struct Reversal {
    std::optional<Reading> reading;
    std::optional<Refusal> whyNot;
};

// A single marking, read as written, or from the other end where it is valid only there; then
// `reversal` is the marking as written.
struct SingleReading {
    Reading reading;
    Reversal reversal;
    bool fromOtherEnd = false;
};

// Every valid reading of band words with alternatives, standard values first; only the first
// few are read in full.
struct ListedReading {
    Reading reading;
    bool reversed;
    bool standard;
};
struct Listing {
    std::size_t bandCount = 0;
    std::size_t count = 0;
    std::size_t standardCount = 0;
    std::size_t first = 0; // the place of shown's first reading among all of them, 0 for the first
    std::vector<ListedReading> shown;
};

// A listing stops here unless every reading is asked for: a few look-alike bands give a
// handful of readings, while ? in every band gives tens of thousands.
inline constexpr std::size_t listedByDefault = 50;

// Which readings of a listing are read in full: `count` of them from the one at `first` (0 for
// the first), as far as there are any.
struct ListingPage {
    std::size_t first = 0;
    std::size_t count = listedByDefault;
};

// One band word: the colours it names, in the order written (a colour left out is a band not
// picked, -), and whether it names several. ? names every colour of the place it lands in,
// which differs from the other end.
struct BandWord {
    Marking colours;
    bool alternatives = false;
    bool any = false;
};

// One band word with its / alternatives, or why it names no colour for its band.
std::variant<BandWord, Refusal> parseBandWord(std::string_view word, std::size_t bandCount, Band band);

using BandsAnswer = std::variant<SingleReading, Listing, Refusal>;

// Reads band words, band 1 first: three to six, or one black band. A listing holds the first
// listedByDefault readings, or every one with `all`.
BandsAnswer readBands(std::span<const std::string_view> words, bool all);
BandsAnswer readBands(std::span<const std::string> words, bool all);
// The same, with a listing holding the readings of `page`; a page past the last reading holds
// none.
BandsAnswer readBands(std::span<const std::string> words, ListingPage page);

} // namespace markings
