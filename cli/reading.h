// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading band colours as szinkod shows them: one marking with its reading from the other end,
// or, where band words name look-alike alternatives, every valid reading of them.

#include "options.h"

#include "markings/exactvalue.h"
#include "markings/marking.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace szinkod {

using markings::Marking;

// What the window's boxes show after the same picks and "OK".
struct WindowTexts {
    std::string value, unit, tolerance;
};

// A marking with a band left unpicked is incomplete: it keeps the window's texts, but has no
// value, range, letter code or series, as no resistor has an unpicked band.
struct Reading {
    Marking marking;
    markings::MarkedValue marked;
    bool complete = true;
    std::optional<markings::SeriesCheck> series;
    std::optional<markings::ToleranceRange> range;
    std::optional<WindowTexts> window; // five and six bands
};

bool isStandard(const Reading &reading);

// The same resistor read from its other end, or why that is no valid reading.
struct Reversal {
    std::optional<Reading> reading;
    std::string whyNot;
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
    std::vector<ListedReading> shown;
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
std::variant<BandWord, std::string> parseBandWord(
    std::string_view word, std::size_t bandCount, colourcode::Band band);

// Reads the band words (as many as there are bands) and writes the reading or the listing to
// `out`; returns the exit status, 2 with one line on `err` for bad input.
int decode(
    std::span<const std::string_view> words, const Options &options, std::ostream &out, std::ostream &err);

} // namespace szinkod
