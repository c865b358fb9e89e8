// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why words give no reading or no marking, as a value: a kind and what it is about. Each
// program words it in its own way and language; JSON names the kind.

#include "markings/exactvalue.h"
#include "markings/fullcode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace markings {

enum class RefusalKind {
    // Reading band words.
    BandCount,          // `count` words, where a marking takes 3 to 6 (or one black band)
    NotAColour,         // `word` in `band` names no colour
    UnpickedNotAllowed, // - in a `band` that cannot be left unpicked
    ColourNotOffered,   // `colour` in a `band` that does not carry it
    NoValidReading,     // no combination of alternatives is valid, from either end
    NotACode,           // one `word` that is neither a colour nor a printed code
    // The reading from the other end.
    ReversedUnpicked,         // a band is not picked
    ReversedColourNotOffered, // `colour` would land in `band`, which does not carry it
    // Encoding a value.
    NegativeValue,       // `word`
    NotAValue,           // `word`
    ToleranceNotMarked,  // `word`; `codes` are the tolerances the bands mark
    TempcoNotMarked,     // `word`; `codes` are the coefficients the sixth band marks
    ToleranceMissing,    // the marking of `count` bands has a tolerance band and none was given
    TempcoMissing,       // six bands and no temperature coefficient
    ZeroOhmNoTolerance,  // a zero-ohm link has no tolerance or coefficient to mark
    MultiplierNotMarked, // `value` needs 10^`exponent`; the bands mark 10^`lowest` to 10^`highest`
    TooManyFigures,      // `value` has `digits` significant digits; the bands mark `figures`
    ToleranceNoColour,   // no colour marks the tolerance
    TempcoNoColour,      // no colour marks the temperature coefficient
    ZeroOhmNoBands,      // a printed zero-ohm link has no marking of four or five bands
};

// The kind as JSON names it, which never changes: "colourNotOffered".
std::string_view kindKey(RefusalKind kind);

struct Refusal {
    explicit Refusal(RefusalKind kind) : kind(kind) { }

    RefusalKind kind;
    std::size_t count = 0; // bands or words
    int band = 0;          // the band's number, 1 for the first
    std::string word;      // as the user wrote it
    ColourIndex colour = -1;
    std::vector<ColourIndex> offered; // what the band carries instead
    bool unpickedAllowed = false;     // and whether it may be left unpicked
    std::vector<std::int32_t> codes;  // tolerances in basis points or coefficients in ppm/K
    ExactValue value;
    int exponent = 0, lowest = 0, highest = 0;
    int digits = 0, figures = 0;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

// A refusal of a band: the kind and what the band carries instead.
Refusal bandRefusal(RefusalKind kind, std::size_t bandCount, Band band);

} // namespace markings
