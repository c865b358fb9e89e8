// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole resistor colour code of IEC 60062:2016 for markings of three to six bands, beside
// the window's palette, which offers only a subset of it. Colours are the palette's, then pink,
// so a colour is one index everywhere; digits and multipliers are the palette's, and pink's.

#include "colourcode/band.h"
#include "colourcode/palette.h"
#include "markings/colours.h"

#include <array>
#include <cstdint>
#include <span>

namespace markings {

using colourcode::Band;
using colourcode::ColourIndex;
using colourcode::noCode;

struct ColourCode {
    ColourIndex colour;                // the row's colour, which is its place in the table
    std::int32_t toleranceBasisPoints; // tolerance in 1/100 %, or noCode
    std::int32_t ppmPerKelvin;         // temperature coefficient, or noCode
};

// clang-format off
// Tolerances as IEC 60062:2016 gives them; older charts give grey 0.05 % and orange and yellow
// none. Digits and multipliers are the palette's and pink's (colours.h).
inline constexpr std::array<ColourCode, markingColourCount> fullCode = {{
    {Silver, 1000, noCode},
    {Gold, 500, noCode},
    {Black, noCode, 250},
    {Brown, 100, 100},
    {Red, 200, 50},
    {Orange, 5, 15},
    {Yellow, 2, 25},
    {Green, 50, 20},
    {Blue, 25, 10},
    {Violet, 10, 5},
    {Grey, 1, 1},
    {White, noCode, noCode},
    {Pink, noCode, noCode}, // a multiplier only
}};
// clang-format on

// The full code of a marking colour.
constexpr const ColourCode &fullCodeOf(ColourIndex colour)
{
    return fullCode.at(static_cast<std::size_t>(colour));
}

// Three bands have no tolerance band, which marks 20 %.
inline constexpr std::int32_t noToleranceBandBasisPoints = 2000;

enum class Role { FirstDigit, Digit, Multiplier, Tolerance, TemperatureCoefficient };

inline constexpr std::array threeBandRoles = {Role::FirstDigit, Role::Digit, Role::Multiplier};
inline constexpr std::array fourBandRoles
    = {Role::FirstDigit, Role::Digit, Role::Multiplier, Role::Tolerance};
inline constexpr std::array fiveBandRoles
    = {Role::FirstDigit, Role::Digit, Role::Digit, Role::Multiplier, Role::Tolerance};
inline constexpr std::array sixBandRoles = {Role::FirstDigit, Role::Digit, Role::Digit, Role::Multiplier,
    Role::Tolerance, Role::TemperatureCoefficient};

inline constexpr std::size_t fewestBands = 3;
inline constexpr std::size_t mostBands = 6;

// What each band of a marking of `bandCount` bands means, first band first; empty for a count
// no marking has.
constexpr std::span<const Role> rolesOf(std::size_t bandCount)
{
    switch (bandCount) {
    case 3:
        return threeBandRoles;
    case 4:
        return fourBandRoles;
    case 5:
        return fiveBandRoles;
    case 6:
        return sixBandRoles;
    }
    return {};
}

inline constexpr std::array<Band, mostBands> allPlaces = {colourcode::bandAt(0), colourcode::bandAt(1),
    colourcode::bandAt(2), colourcode::bandAt(3), colourcode::bandAt(4), colourcode::bandAt(5)};

// The bands of a marking of `bandCount` bands, first band first.
constexpr std::span<const Band> bandsOf(std::size_t bandCount)
{
    return std::span(allPlaces).first(rolesOf(bandCount).size());
}

// In five and six bands, bands 1 to 5 may be left unpicked (-), as in the window: such a
// reading is incomplete, and keeps the window's texts.
constexpr bool readByWindow(std::size_t bandCount, Band band)
{
    return bandCount >= colourcode::windowBandCount && colourcode::isWindowBand(band);
}

// Whether the band of a marking of `bandCount` bands can carry the colour, by IEC 60062:2016:
// every tolerance colour and pink at any length. The window's grid offers less
// (windowShows).
constexpr bool offers(std::size_t bandCount, Band band, ColourIndex index)
{
    const auto roles = rolesOf(bandCount);
    if (!isMarkingColour(index) || colourcode::indexOf(band) >= roles.size())
        return false;
    const ColourCode &code = fullCodeOf(index);
    switch (roles[colourcode::indexOf(band)]) {
    case Role::FirstDigit:
        return digitOf(index).value_or(0) >= 1;
    case Role::Digit:
        return digitOf(index).has_value();
    case Role::Multiplier:
        return true;
    case Role::Tolerance:
        return code.toleranceBasisPoints != noCode;
    case Role::TemperatureCoefficient:
        return code.ppmPerKelvin != noCode;
    }
    return false;
}

// Whether the window's grid has the colour in that band, so that the window can show a pick of
// it: only bands 1 to 5 of five and six bands are the window's.
constexpr bool windowShows(std::size_t bandCount, Band band, ColourIndex index)
{
    return readByWindow(bandCount, band) && isMarkingColour(index) && index != Pink
        && colourcode::isOffered(band, index);
}

namespace detail {
// Each row is its colour's, and the window's five tolerances are the code's own.
constexpr bool fullCodeFollowsThePalette()
{
    for (const ColourIndex colour : markingColours) {
        const ColourCode &code = fullCodeOf(colour);
        if (code.colour != colour)
            return false;
        if (colour == Pink)
            continue;
        const auto toleranceCode = colourcode::palette.at(static_cast<std::size_t>(colour)).toleranceCode;
        const auto window = colourcode::windowToleranceOf(toleranceCode);
        if (window && window->basisPoints != code.toleranceBasisPoints)
            return false;
    }
    return true;
}

constexpr int offeredCount(std::size_t bandCount, int bandNumber)
{
    int count = 0;
    for (const ColourIndex colour : markingColours)
        count += offers(bandCount, static_cast<Band>(bandNumber), colour) ? 1 : 0;
    return count;
}
} // namespace detail

static_assert(detail::fullCodeFollowsThePalette());
static_assert(detail::offeredCount(4, 4) == 10); // every colour but black, white and pink
static_assert(detail::offeredCount(6, 5) == 10); // every tolerance colour
static_assert(detail::offeredCount(4, 4) == detail::offeredCount(5, 5));
static_assert(detail::offeredCount(6, 6) == 9);  // black to grey
static_assert(detail::offeredCount(3, 3) == 13); // every multiplier, pink's 10^-3 too
static_assert(detail::offeredCount(5, 4) == 13); // the window's twelve and pink
static_assert(!windowShows(5, Band::Multiplier, Pink) && !windowShows(5, Band::Tolerance, Gold));
static_assert(windowShows(6, Band::Tolerance, Violet) && !windowShows(4, Band::Multiplier, Black));
static_assert(bandsOf(6).back() == colourcode::bandAt(5) && bandsOf(2).empty());

} // namespace markings
