// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program must show, written out independently of the program's own tables:
// the captions, which band offers which colour, the tolerance texts, the worked results,
// the value and unit texts in exact integer arithmetic (no floating point), and the E series.

#include "colourcode/picks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// The colours in the window's grid order, top row first.
enum Colour : int { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };

// The colour picked in each of bands 1 to 5, or none: the program's own type, which holds
// what the program is given.
using colourcode::Picks;
inline constexpr std::nullopt_t none = std::nullopt;

// A band's choices in loops over picks: unpicked, then each colour from `first` to `last`.
inline std::vector<std::optional<int>> unpickedOr(int first, int last)
{
    std::vector<std::optional<int>> choices{none};
    for (int colour = first; colour <= last; ++colour)
        choices.emplace_back(colour);
    return choices;
}

// clang-format off
inline const std::array<std::string, 12> captionOfColour = {
    "Ezüst", "Arany", "Fekete", "Barna", "Vörös", "Narancs",
    "Sárga", "Zöld", "Kék", "Ibolya", "Szürke", "Fehér",
};
// clang-format on

// Digit of a colour, or -1 for silver and gold.
inline int digitOfColour(int colour)
{
    return colour >= Black ? colour - Black : -1;
}

// Band-5 code of a colour, or -1 where the colour marks no tolerance.
inline int toleranceCodeOfColour(int colour)
{
    switch (colour) {
    case Brown:
        return 1;
    case Red:
        return 2;
    case Green:
        return 3;
    case Blue:
        return 4;
    case Violet:
        return 5;
    default:
        return -1;
    }
}

// clang-format off
inline const std::array<std::string, 5> toleranceTextOfCode = {
    " 1    %", " 2    %", " 0,5  %", " 0,25 %", " 0,1  %",
};
// clang-format on

// Bands 1 to 5: no leading black; digits have no silver or gold; the multiplier takes every
// colour; the tolerance only those with a tolerance code.
inline bool isOffered(int band, int colour)
{
    switch (band) {
    case 1:
        return colour >= Brown && colour <= White;
    case 2:
    case 3:
        return colour >= Black && colour <= White;
    case 4:
        return colour >= Silver && colour <= White;
    case 5:
        return toleranceCodeOfColour(colour) != -1;
    default:
        return false;
    }
}

struct WorkedResult {
    const char *name;
    Picks picks;
    const char *value;
    const char *unit;
    const char *tolerance; // nullptr: the box keeps its earlier text
};

// clang-format off
inline const std::array<WorkedResult, 13> workedResults = {{
    {"47 x 10^2, 1 %", {Yellow, Violet, Black, Brown, Brown}, "  4.700", "kOhm", " 1    %"},
    {"100 ohm, 2 %", {Brown, Black, Black, Black, Red}, "100.000", "Ohm", " 2    %"},
    {"exactly 1 kOhm stays in Ohm", {Brown, Black, Black, Brown, none}, "1000.000", "Ohm", nullptr},
    {"exactly 1 MOhm stays in kOhm", {Brown, Black, Black, Yellow, none}, "1000.000", "kOhm", nullptr},
    {"largest value", {White, White, White, White, Violet}, "999.000", "GOhm", " 0,1  %"},
    {"99.9 GOhm", {White, White, White, Grey, none}, " 99.900", "GOhm", nullptr},
    {"silver multiplier", {Brown, Black, Black, Silver, none}, "  1.000", "Ohm", nullptr},
    {"9.99 ohm", {White, White, White, Silver, none}, "  9.990", "Ohm", nullptr},
    {"nothing picked", {none, none, none, none, none}, "  0.000", "Ohm", nullptr},
    {"no multiplier", {Brown, Black, Black, none, none}, "  0.100", "Ohm", nullptr},
    {"digits close up", {none, Red, Red, Gold, none}, "  2.200", "Ohm", nullptr},
    {"0.5 %", {Brown, Black, Black, Black, Green}, "100.000", "Ohm", " 0,5  %"},
    {"0.25 %", {Brown, Black, Black, Black, Blue}, "100.000", "Ohm", " 0,25 %"},
}};
// clang-format on

struct Reading {
    std::string value;
    std::string unit;
};

// Digits of bands 1 to 3 (nullopt = unpicked) and the band-4 code (0 = unpicked, 1..12).
inline Reading expectedReading(
    std::optional<int> digit1, std::optional<int> digit2, std::optional<int> digit3, int multiplierCode)
{
    std::int64_t number = 0;
    for (const auto &digit : {digit1, digit2, digit3})
        if (digit)
            number = number * 10 + *digit;

    // Work in thousandths of the unit: the value is number * 10^(code - 3),
    // so in thousandths it is number * 10^code, always a whole number.
    std::int64_t thousandths = number;
    for (int i = 0; i < multiplierCode; ++i)
        thousandths *= 10;

    static constexpr std::array<const char *, 4> units = {"Ohm", "kOhm", "MOhm", "GOhm"};
    std::size_t step = 0;
    while (thousandths > 1000 * 1000) {
        if (thousandths % 1000 != 0)
            return {"inexact", "inexact"}; // would mean the oracle itself is wrong
        thousandths /= 1000;
        ++step;
    }

    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    std::string value = std::to_string(thousandths / 1000) + "." + fraction;
    if (value.size() < 7)
        value.insert(0, 7 - value.size(), ' ');
    return {value, step < units.size() ? units[step] : "out of range"};
}

// The reading after the picks of bands 1 to 4 (band 5 does not change it).
inline Reading expectedReading(const Picks &picks)
{
    const auto digit = [&](int band) {
        const auto colour = picks[static_cast<std::size_t>(band - 1)];
        return colour ? std::optional<int>(digitOfColour(*colour)) : std::nullopt;
    };
    return expectedReading(digit(1), digit(2), digit(3), picks[3] ? *picks[3] + 1 : 0);
}

// The values of an E series of IEC 60063 ("E6" to "E192") as three-digit significands of one
// decade, 100 to 999 in order (E24's 4.7 is 470); empty for any other name. E6 to E24 are
// the published lists; E48 to E192 follow the standard's rule, 10^(i/n) rounded to three
// figures, but for its one exception, E192's 9.20 where the rule gives 9.19.
inline std::vector<int> seriesValues(std::string_view name)
{
    // clang-format off
    static const std::vector<int> e24 = {
        100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
        330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910,
    };
    // clang-format on
    if (name == "E24")
        return e24;
    if (name == "E12")
        return {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
    if (name == "E6")
        return {100, 150, 220, 330, 470, 680};
    for (const int n : {48, 96, 192}) {
        if (name != "E" + std::to_string(n))
            continue;
        std::vector<int> values;
        for (int i = 0; i < n; ++i)
            values.push_back(static_cast<int>(std::lround(100.0 * std::pow(10.0, double(i) / n))));
        if (n == 192)
            values[185] = 920;
        return values;
    }
    return {};
}

} // namespace reference
