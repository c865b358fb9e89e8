// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's form description as data: every control's name, place, caption, look and
// tab order. form::buildWidgets() walks these tables; the size of the window's content and the
// length of its focus chain follow from them.

#include "colourcode/band.h"
#include "colourcode/palette.h"
#include "identity.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t purple = 0x800080;
inline constexpr std::uint32_t blue = 0x0000FF;
inline constexpr std::uint32_t yellow = 0xFFFF00;
inline constexpr std::uint32_t lime = 0x00FF00;
inline constexpr std::uint32_t red = 0xFF0000;
inline constexpr std::uint32_t brown = 0x804040;

// A font (always the captions' face, bold) with its text colour and, for boxes and
// captions, their own background.
struct Look {
    int pixelSize;
    bool underline;
    std::uint32_t text;
    std::optional<std::uint32_t> background;
};

inline constexpr Look windowLook{13, false, black, purple};
inline constexpr Look bandLook{11, true, yellow, blue};
inline constexpr Look captionLook{19, false, yellow, blue};
inline constexpr Look boxLook{13, false, yellow, blue};
inline constexpr Look creditLook{16, false, red, lime};
inline constexpr Look brownTextLook{13, false, brown, std::nullopt};
inline constexpr Look redTextLook{13, false, red, std::nullopt};

inline constexpr std::string_view title = identity::title;
inline constexpr int normalLeft = 142;
inline constexpr int normalTop = 118;
inline constexpr int normalWidth = 505; // outer size, frame included
inline constexpr int normalHeight = 306;

// The colour grid: one column per band the window reads, one row per palette colour in the
// palette's order, so a colour's row is its index.
inline constexpr std::size_t columnCount = colourcode::windowBandCount;
inline constexpr std::size_t rowCount = static_cast<std::size_t>(colourcode::colourCount);
inline constexpr std::string_view inactiveCaption = "----------";
inline constexpr int cellWidth = 65;
inline constexpr int cellHeight = 25;
inline constexpr std::array<int, columnCount> columnLeft = {8, 80, 152, 224, 296};
constexpr int rowTop(colourcode::ColourIndex colour)
{
    return 8 + 24 * colour;
}

// How a screen reader tells the grid's columns apart, by band.
// clang-format off
inline constexpr std::array<std::string_view, columnCount> bandDescription = {
    "1. színsáv, első számjegy", "2. színsáv, második számjegy", "3. színsáv, harmadik számjegy",
    "4. színsáv, szorzó", "5. színsáv, tűrés",
};
// clang-format on
inline constexpr std::string_view inactiveDescription = "ebben a sávban nem választható";

// What a screen reader says of a grid cell beside its caption: its band, and for an inactive
// cell also the colour whose row it stands in and that it cannot be chosen there.
inline std::string cellDescription(colourcode::Band band, colourcode::ColourIndex colour)
{
    const std::string bandText(bandDescription[colourcode::indexOf(band)]);
    if (colourcode::isOffered(band, colour))
        return bandText;
    return bandText + ": " + std::string(colourcode::captionOf(colour)) + " "
        + std::string(inactiveDescription);
}

struct GridCell {
    int button; // ButtonN
    int tabOrder;
    const Look *look = nullptr; // nullptr: the window's font
};

// [colour][band - 1]: a colour's row of cells
// clang-format off
inline constexpr std::array<std::array<GridCell, columnCount>, rowCount> grid = {{
    {{{2, 54}, {14, 57}, {26, 59}, {37, 29}, {51, 62}}},
    {{{3, 55}, {25, 58}, {49, 60}, {38, 30}, {54, 63}}},
    {{{13, 56}, {15, 9}, {27, 19}, {39, 31}, {55, 64}}},
    {{{4, 0, &brownTextLook}, {16, 10}, {28, 20}, {40, 32}, {52, 41}}},
    {{{5, 1, &redTextLook}, {17, 11}, {29, 21}, {41, 33}, {53, 42}}},
    {{{6, 2}, {18, 12}, {30, 22}, {42, 34}, {59, 65}}},
    {{{7, 3}, {19, 13}, {31, 23}, {43, 35}, {60, 66}}},
    {{{8, 4}, {20, 14}, {32, 24}, {44, 36}, {56, 43}}},
    {{{9, 5}, {21, 15}, {33, 25}, {45, 37}, {57, 44}}},
    {{{10, 6}, {22, 16}, {34, 26}, {46, 38}, {58, 45}}},
    {{{11, 7}, {23, 17}, {35, 27}, {47, 39}, {61, 67}}},
    {{{12, 8}, {24, 18}, {36, 28}, {48, 40}, {62, 68}}},
}};
// clang-format on

// Everything outside the grid.
enum class Kind { Button, Edit, Label };
inline constexpr int noTabStop = -1;

struct Control {
    Kind kind;
    int number; // ButtonN, EditN or LabelN
    int left, top, width, height;
    std::string_view caption;
    const Look *look; // nullptr: the window's font
    int tabOrder;
    // For screen readers. A button's name stays its caption; a box is named after its caption.
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
};

// clang-format off
inline constexpr std::array<Control, 18> controls = {{
    {Kind::Label, 1, 8, 304, 64, 13, "1.Szinsáv  ", &bandLook, noTabStop},
    {Kind::Label, 2, 80, 304, 64, 13, "2.Szinsáv  ", &bandLook, noTabStop},
    {Kind::Label, 3, 152, 304, 64, 13, "3.Szinsáv  ", &bandLook, noTabStop},
    {Kind::Label, 4, 224, 304, 64, 13, "4.Szinsáv  ", &bandLook, noTabStop},
    {Kind::Label, 5, 296, 304, 64, 13, "5.Szinsáv  ", &bandLook, noTabStop},
    {Kind::Edit, 1, 8, 320, 65, 21, {}, &bandLook, 46, "1.Szinsáv", "Az 1. sávban választott szín"},
    {Kind::Edit, 2, 80, 320, 65, 21, {}, &bandLook, 47, "2.Szinsáv", "A 2. sávban választott szín"},
    {Kind::Edit, 3, 152, 320, 65, 21, {}, &bandLook, 48, "3.Szinsáv", "A 3. sávban választott szín"},
    {Kind::Edit, 4, 224, 320, 65, 21, {}, &bandLook, 49, "4.Szinsáv", "A 4. sávban választott szín"},
    {Kind::Edit, 5, 296, 320, 65, 21, {}, &bandLook, 50, "5.Szinsáv", "Az 5. sávban választott szín"},
    {Kind::Label, 8, 8, 344, 97, 24, " Érték :     ", &captionLook, noTabStop},
    {Kind::Edit, 6, 112, 344, 169, 24, {}, &boxLook, 51, "Érték"},
    {Kind::Edit, 8, 304, 344, 57, 24, {}, &boxLook, 69, "Mértékegység"},
    {Kind::Label, 7, 8, 376, 95, 24, " Tűrés  % ", &captionLook, noTabStop},
    {Kind::Edit, 7, 112, 376, 73, 24, {}, &boxLook, 53, "Tűrés %"},
    {Kind::Label, 6, 192, 376, 191, 20, "    Druvesk 2000.VII.    ", &creditLook, noTabStop},
    {Kind::Button, 1, 400, 232, 105, 65, "OK", &brownTextLook, 52, {},
        "Kiszámítja az értéket, a mértékegységet és a tűrést"},
    {Kind::Button, 50, 400, 328, 105, 65, "Kilépés", nullptr, 61, {}, "Bezárja a programot"},
}};
// clang-format on

inline constexpr int evaluateButton = 1;
inline constexpr int exitButton = 50;

// The worked example the window's picture and its manual page show, one colour a band:
// 4.7 kOhm at 1 %.
inline constexpr std::array<colourcode::ColourIndex, columnCount> workedExample
    = {colourcode::Yellow, colourcode::Violet, colourcode::Black, colourcode::Brown, colourcode::Brown};

// Buttons and boxes take focus, labels do not.
constexpr bool takesFocus(Kind kind)
{
    return kind != Kind::Label;
}

// A size in pixels.
struct Size {
    int width;
    int height;
    friend constexpr bool operator==(const Size &, const Size &) = default;
};

namespace detail {
constexpr int focusableControls()
{
    int count = 0;
    for (const Control &control : controls)
        count += takesFocus(control.kind) ? 1 : 0;
    return count;
}

// The right and bottom edges that the controls reach.
constexpr Size reachOfControls()
{
    Size reach{0, 0};
    const auto extend = [&reach](int left, int top, int width, int height) {
        reach.width = std::max(reach.width, left + width);
        reach.height = std::max(reach.height, top + height);
    };
    for (const int left : columnLeft)
        for (colourcode::ColourIndex colour = 0; colour < colourcode::colourCount; ++colour)
            extend(left, rowTop(colour), cellWidth, cellHeight);
    for (const Control &control : controls)
        extend(control.left, control.top, control.width, control.height);
    return reach;
}
} // namespace detail

// Every grid cell, the inactive ones too, and every other button and box; the tab orders
// number them from 0 without a gap.
inline constexpr int focusableCount = static_cast<int>(rowCount * columnCount) + detail::focusableControls();

// The client area that just holds every control, which is all a picture of the window needs.
inline constexpr Size contentSize = detail::reachOfControls();
static_assert(contentSize == Size{505, 400});

namespace detail {
constexpr bool tabOrdersAreComplete()
{
    std::array<int, focusableCount> seen{};
    const auto mark = [&seen](int order) {
        if (order < 0 || order >= focusableCount)
            return false;
        return ++seen[static_cast<std::size_t>(order)] == 1;
    };
    for (const auto &row : grid)
        for (const GridCell &cell : row)
            if (!mark(cell.tabOrder))
                return false;
    for (const Control &control : controls)
        if (takesFocus(control.kind) == (control.tabOrder == noTabStop)
            || (takesFocus(control.kind) && !mark(control.tabOrder)))
            return false;
    for (const int count : seen)
        if (count != 1)
            return false;
    return true;
}
} // namespace detail

static_assert(detail::tabOrdersAreComplete());

} // namespace form
