#pragma once

// Resistances as exact decimals, for what goes beyond the window's display texts: the value
// in ohms, the E-series check, the IEC 60062 letter code, and marking a value with colours.

#include "colourcode/eseries.h"
#include "colourcode/selection.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace colourcode {

// significand x 10^exponent ohms, kept with no trailing zeros in the significand.
struct ExactValue {
    std::int64_t significand = 0;
    int exponent = 0;

    static ExactValue of(std::int64_t significand, int exponent);
    friend bool operator==(const ExactValue &, const ExactValue &) = default;
};

// The value the picks mark, in ohms: the digits that are picked, closed up, times the
// multiplier's power of ten (10^-3 while no multiplier is picked), as the window reads them.
ExactValue selectedValue(const SelectionState &state);

// Plain decimal ohms: "4700", "0.1", "999000000000".
std::string decimalText(ExactValue value);

// The IEC 60062 letter-and-digit code: the prefix letter (R, K, M, G, T) stands for the
// decimal point, followed by the tolerance letter where one is picked: "4K7F", "R1", "100R".
std::string letterCode(ExactValue value, std::int32_t toleranceCode);

struct SeriesCheck {
    Series series;
    bool standard;
    ExactValue below; // the nearest standard values, where the value is not one itself
    ExactValue above;
};

// Whether a value of at most three significant digits belongs to the series the tolerance
// calls for; nullopt without a tolerance, or for 0.
std::optional<SeriesCheck> checkSeries(ExactValue value, std::int32_t toleranceCode);

// "4.7k", "4K7", "4k7", "4700", "0.1", "0,1", "2.2M", "R47", "1G": nullopt for anything else.
std::optional<ExactValue> parseValue(std::string_view text);

// The tolerances in percent that band-5 codes 1 to 5 mark.
inline constexpr std::array<ExactValue, 5> tolerancePercents = {{{1, 0}, {2, 0}, {5, -1}, {25, -2}, {1, -1}}};

// "1", "2", "0.5", "0,25 %", "0.1%": the band-5 code, or nullopt for a tolerance not marked.
std::optional<std::int32_t> parseTolerance(std::string_view text);

// The rows to pick in bands 1 to 5 (noRow for band 5 without a tolerance) that mark the
// value with three digits and an offered multiplier, or why no marking does.
inline constexpr int noRow = -1;
using Marking = std::array<int, 5>;
std::variant<Marking, std::string> encode(ExactValue value, std::optional<std::int32_t> toleranceCode);

} // namespace colourcode
