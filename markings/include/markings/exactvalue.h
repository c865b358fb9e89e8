// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Resistances as exact decimals, for what goes beyond the window's display texts: the value
// in ohms, the E-series check, the IEC 60062 letter code, and values and tolerances as typed.

#include "colourcode/selection.h"
#include "markings/eseries.h"
#include "markings/letters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace markings {

// significand x 10^exponent ohms, kept with no trailing zeros in the significand.
struct ExactValue {
    std::int64_t significand = 0;
    int exponent = 0;

    static ExactValue of(std::int64_t significand, int exponent);
    friend bool operator==(const ExactValue &, const ExactValue &) = default;
};

// The number of decimal digits of n >= 0: 1 for 0 to 9.
constexpr int digitCount(std::int64_t n)
{
    int count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

// 10^exponent for 0 <= exponent <= 18.
constexpr std::int64_t wholePowerOfTen(int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// The value the picks mark, in ohms: the digits that are picked, closed up, times the
// multiplier's power of ten (10^-3 while no multiplier is picked), as the window reads them.
ExactValue selectedValue(const colourcode::SelectionState &state);

// Plain decimal ohms: "4700", "0.1", "999000000000".
std::string decimalText(ExactValue value);

// The IEC 60062 letter-and-digit code: the prefix letter (see letters.h) stands for the
// decimal point, with at least two figures, followed by the tolerance letter where the
// tolerance has one: "4K7F", "R10", "100R", "1K0".
std::string letterCode(ExactValue value, std::optional<std::int32_t> toleranceBasisPoints);

// The lowest and highest value a tolerance allows, exactly.
struct ToleranceRange {
    ExactValue minimum, maximum;
};
// nullopt only for a tolerance beyond 100 % or a significand too long to multiply exactly.
std::optional<ToleranceRange> toleranceRange(ExactValue value, std::int32_t toleranceBasisPoints);

struct SeriesCheck {
    Series series;
    bool standard;
    ExactValue below; // the nearest standard values, where the value is not one itself
    ExactValue above;
};

// Whether a value of at most three significant digits belongs to the series the tolerance
// (in basis points, 1/100 %) calls for; nullopt without a tolerance, or for 0.
std::optional<SeriesCheck> checkSeries(ExactValue value, std::optional<std::int32_t> toleranceBasisPoints);

// The value's significand with exactly `figures` digits and the power of ten that goes with
// it (4.7 with 3 figures is 470 and -2), or nullopt for 0 or a value with more figures.
std::optional<std::pair<int, int>> significantFigures(ExactValue value, int figures);

// "4.7k", "4K7", "4k7", "4700", "0.1", "0,1", "2.2M", "R47", "1G", "2T2": the prefixes of
// letters.h, also with a space before the prefix ("4.7 k"), a unit after it ("4k7Ω",
// "4700ohm") and spaces around it, with any number of zeros: nullopt for anything else, for more than 18
// significant digits, and for a power of ten beyond farthestTypedExponent either way.
std::optional<ExactValue> parseValue(std::string_view text);
inline constexpr int farthestTypedExponent = 1000000; // far beyond any resistor, well inside int

// "1", "2", "0.5", "0,25 %", "0.1%", "±5%": the tolerance in basis points (1/100 %), or nullopt for
// anything that is not a percentage of at most 100 in whole basis points.
std::optional<std::int32_t> parseTolerance(std::string_view text);

} // namespace markings
