// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours a band can be marked with and which band offers which colour.
// Digits, multipliers and tolerances follow the resistor colour code of IEC 60062;
// only the subset that the window offers is listed.

#include "colourcode/band.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace colourcode {

// A colour's place in the palette below, silver 0 to white 11; in the window it is also the
// row of the colour's buttons in the grid.
using ColourIndex = int;

// The palette's colours by name, in its order; code that means a particular colour says which.
// clang-format off
enum NamedColour : ColourIndex { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };
// clang-format on

struct Colour {
    std::string_view caption;    // the text on the colour's buttons and in the band box (UTF-8)
    std::int32_t digit;          // significant digit, or noCode where it is not a digit colour
    std::int32_t multiplierCode; // power of ten = code - multiplierCodeOffset
    std::int32_t toleranceCode;  // noCode where it marks no tolerance
};

inline constexpr std::int32_t noCode = -1;
inline constexpr std::int32_t multiplierCodeOffset = 3;

// What the window's band-5 codes 1 to 5 mark: the tolerance in basis points (1/100 %) and the
// text of the tolerance box (always seven characters, decimal comma).
struct WindowTolerance {
    std::int32_t basisPoints;
    std::string_view boxText;
};

// clang-format off
inline constexpr std::array<WindowTolerance, 5> windowTolerances = {{
    {100, " 1    %"}, {200, " 2    %"}, {50, " 0,5  %"}, {25, " 0,25 %"}, {10, " 0,1  %"},
}};
// clang-format on

// The window's tolerance of a band-5 code, or nullopt for a code with none.
constexpr std::optional<WindowTolerance> windowToleranceOf(std::int32_t toleranceCode)
{
    if (toleranceCode < 1 || toleranceCode > static_cast<std::int32_t>(windowTolerances.size()))
        return std::nullopt;
    return windowTolerances[static_cast<std::size_t>(toleranceCode - 1)];
}

// In grid order, top row first, one row a NamedColour (the checks below hold them in step).
// clang-format off
inline constexpr std::array<Colour, 12> palette = {{
    {"Ezüst", noCode, 1, noCode},   // Silver
    {"Arany", noCode, 2, noCode},   // Gold
    {"Fekete", 0, 3, noCode},       // Black
    {"Barna", 1, 4, 1},             // Brown
    {"Vörös", 2, 5, 2},             // Red
    {"Narancs", 3, 6, noCode},      // Orange
    {"Sárga", 4, 7, noCode},        // Yellow
    {"Zöld", 5, 8, 3},              // Green
    {"Kék", 6, 9, 4},               // Blue
    {"Ibolya", 7, 10, 5},           // Violet
    {"Szürke", 8, 11, noCode},      // Grey
    {"Fehér", 9, 12, noCode},       // White
}};
// clang-format on

inline constexpr ColourIndex colourCount = static_cast<ColourIndex>(palette.size());
static_assert(colourCount == White + 1);

// The palette's entry for a colour, or nullopt for an index outside the palette.
constexpr std::optional<Colour> colourAt(ColourIndex index)
{
    if (index < 0 || index >= colourCount)
        return std::nullopt;
    return palette[static_cast<std::size_t>(index)];
}

// The caption of a colour inside the palette.
constexpr std::string_view captionOf(ColourIndex index)
{
    return palette.at(static_cast<std::size_t>(index)).caption;
}

// The colour whose code in `field` is `code`, or nullopt where no colour has it:
// colourWith(&Colour::digit, 7) is violet.
constexpr std::optional<ColourIndex> colourWith(std::int32_t Colour::*field, std::int32_t code)
{
    if (code == noCode)
        return std::nullopt; // "no code" names no colour, though several colours have it
    for (ColourIndex index = 0; index < colourCount; ++index)
        if (palette[static_cast<std::size_t>(index)].*field == code)
            return index;
    return std::nullopt;
}

// Whether the window's band offers the colour: whether the band's grid column has a colour
// button in the colour's row. A leading zero is meaningless, so the first digit offers no black.
constexpr bool isOffered(Band band, ColourIndex index)
{
    const auto colour = colourAt(index);
    if (!colour)
        return false;
    switch (band) {
    case Band::FirstDigit:
        return colour->digit >= 1;
    case Band::SecondDigit:
    case Band::ThirdDigit:
        return colour->digit >= 0;
    case Band::Multiplier:
        return true;
    case Band::Tolerance:
        return colour->toleranceCode != noCode;
    }
    return false;
}

namespace detail {
constexpr bool paletteIsConsistent()
{
    for (std::size_t index = 0; index < palette.size(); ++index) {
        const Colour &colour = palette[index];
        // Multiplier codes run 1..12 down the grid: silver 10^-2 first, white 10^9 last.
        if (colour.multiplierCode != static_cast<std::int32_t>(index) + 1)
            return false;
        // The digit colours run black 0 to white 9, after silver and gold.
        const auto black = static_cast<std::size_t>(Black);
        if (colour.digit != (index >= black ? static_cast<std::int32_t>(index - black) : noCode))
            return false;
        if (colour.toleranceCode != noCode && !windowToleranceOf(colour.toleranceCode))
            return false;
        if (colour.caption.empty())
            return false;
    }
    return true;
}

constexpr int offeredCount(Band band)
{
    int count = 0;
    for (ColourIndex index = 0; index < colourCount; ++index)
        count += isOffered(band, index) ? 1 : 0;
    return count;
}

// Each band-5 code is one colour's.
constexpr bool toleranceCodesAreOneEach()
{
    for (std::int32_t code = 1; code <= static_cast<std::int32_t>(windowTolerances.size()); ++code) {
        int colours = 0;
        for (const Colour &colour : palette)
            colours += colour.toleranceCode == code ? 1 : 0;
        if (colours != 1)
            return false;
    }
    return true;
}

// A box text states its own tolerance: " 0,25 %" is 25 basis points.
constexpr bool windowToleranceTextsStateTheirBasisPoints()
{
    for (const WindowTolerance &tolerance : windowTolerances) {
        const std::string_view text = tolerance.boxText;
        if (text.size() != 7 || text.front() != ' ' || text.back() != '%')
            return false;
        std::int32_t basisPoints = 0;
        int decimals = -1;
        for (const char c : text.substr(1, text.size() - 2)) {
            if (c == ',') {
                decimals = 0;
            } else if (c >= '0' && c <= '9') {
                basisPoints = basisPoints * 10 + (c - '0');
                decimals += decimals >= 0 ? 1 : 0;
            } else if (c != ' ') {
                return false;
            }
        }
        for (int scale = decimals < 0 ? 0 : decimals; scale < 2; ++scale)
            basisPoints *= 10;
        if (basisPoints != tolerance.basisPoints)
            return false;
    }
    return true;
}
} // namespace detail

static_assert(detail::paletteIsConsistent());
static_assert(detail::toleranceCodesAreOneEach());
static_assert(detail::windowToleranceTextsStateTheirBasisPoints());
static_assert(detail::offeredCount(Band::FirstDigit) == 9);
static_assert(detail::offeredCount(Band::SecondDigit) == 10);
static_assert(detail::offeredCount(Band::ThirdDigit) == 10);
static_assert(detail::offeredCount(Band::Multiplier) == 12);
static_assert(detail::offeredCount(Band::Tolerance) == 5);

} // namespace colourcode
