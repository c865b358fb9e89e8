// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours a marking can carry: the window's palette, then pink, which IEC 60062:2016 added
// for the multiplier 10^-3. The window's grid has no pink.

#include "colourcode/palette.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace markings {

using colourcode::ColourIndex;
// The palette's colours by name, and pink after them.
using colourcode::Black, colourcode::Blue, colourcode::Brown, colourcode::Gold, colourcode::Green,
    colourcode::Grey, colourcode::Orange, colourcode::Red, colourcode::Silver, colourcode::Violet,
    colourcode::White, colourcode::Yellow;

inline constexpr ColourIndex Pink = colourcode::colourCount;
inline constexpr ColourIndex markingColourCount = Pink + 1;

// Every marking colour in palette order, pink last: loops over the colours go over this, so
// that none runs past the last.
inline constexpr auto markingColours = [] {
    std::array<ColourIndex, static_cast<std::size_t>(markingColourCount)> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = static_cast<ColourIndex>(i);
    return colours;
}();

constexpr bool isMarkingColour(ColourIndex index)
{
    return index >= 0 && index < markingColourCount;
}

// The caption szinkod shows: the window's, and one in the same style for pink.
constexpr std::string_view captionOf(ColourIndex index)
{
    return index == Pink ? std::string_view("Rózsaszín") : colourcode::captionOf(index);
}

// The significant digit a colour marks, or nullopt for silver, gold and pink.
constexpr std::optional<int> digitOf(ColourIndex index)
{
    if (index == Pink)
        return std::nullopt;
    const std::int32_t digit = colourcode::palette.at(static_cast<std::size_t>(index)).digit;
    return digit == colourcode::noCode ? std::nullopt : std::optional<int>(digit);
}

// The power of ten a colour marks as a multiplier.
constexpr int multiplierExponentOf(ColourIndex index)
{
    return index == Pink ? -3
                         : colourcode::palette.at(static_cast<std::size_t>(index)).multiplierCode
            - colourcode::multiplierCodeOffset;
}

} // namespace markings
