// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A resistor's marking of three to six bands, first band first: what it reads as, and the
// marking of a value.

#include "colourcode/picks.h"
#include "markings/exactvalue.h"
#include "markings/fullcode.h"
#include "markings/refusal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace markings {

// A band's colour, or nullopt for a band left unpicked, which only the bands that the window
// reads can be.
using BandColour = std::optional<ColourIndex>;
using Marking = std::vector<BandColour>;

struct MarkedValue {
    ExactValue ohms;
    std::optional<std::int32_t> toleranceBasisPoints; // nullopt where the window's band 5 is unpicked
    std::optional<std::int32_t> ppmPerKelvin;         // six bands only
};

// The window's five picks in a marking of five or six bands.
colourcode::Picks windowPicks(std::span<const BandColour> marking);

// Whether every band carries a colour its band offers, or is one the window reads left
// unpicked.
bool isValid(std::span<const BandColour> marking);

// Whether every band is picked: a resistor has no unpicked band, so only a complete marking
// has a value, a range, a letter code or a series.
bool isComplete(std::span<const BandColour> marking);

// What a valid marking reads as. Five and six bands read their picked digits closed up and
// 10^-3 for an unpicked multiplier, as the window reads its picks.
MarkedValue readMarking(std::span<const BandColour> marking);

// The first of bands 1 to 5 of five or six bands whose colour the window's grid lacks, or 0
// where the window can show every pick (and for other lengths, which it never reads).
int firstBandBeyondWindow(std::span<const BandColour> marking);

// The marking of `value` with `bandCount` bands (a window band left out unpicked), or why
// there is none. The tolerance and the temperature coefficient are those the caller checked
// the marking offers; five and six bands leave band 5 unpicked without a tolerance. A zero-ohm
// link is one black band at any length.
std::variant<Marking, Refusal> encode(ExactValue value, std::size_t bandCount,
    std::optional<std::int32_t> toleranceBasisPoints, std::optional<std::int32_t> ppmPerKelvin);

// The colours the band offers, in palette order.
std::vector<ColourIndex> offeredColours(std::size_t bandCount, Band band);

} // namespace markings
