// SPDX-License-Identifier: GPL-3.0-or-later
// Exact values: their normal form, the window's value, decimal text, figures and ranges.
#include "markings/exactvalue.h"

#include "colourcode/palette.h"
#include "markings/text.h"

#include <limits>

namespace markings {

ExactValue ExactValue::of(std::int64_t significand, int exponent)
{
    if (significand == 0)
        return {0, 0};
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {significand, exponent};
}

ExactValue selectedValue(const colourcode::SelectionState &state)
{
    // Three digits at most; none picked is 0.
    const std::int64_t number
        = numberOfDigits(state.DigitText1 + state.DigitText2 + state.DigitText3).value_or(0);
    return ExactValue::of(number, state.MultiplierIndex - colourcode::multiplierCodeOffset);
}

std::string decimalText(ExactValue value)
{
    std::string digits = std::to_string(value.significand);
    if (value.exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    const auto fraction = static_cast<std::size_t>(-value.exponent);
    if (digits.size() <= fraction)
        digits = std::string(fraction - digits.size() + 1, '0') + digits;
    const auto point = digits.size() - fraction;
    return digits.substr(0, point) + '.' + digits.substr(point);
}

std::optional<std::pair<int, int>> significantFigures(ExactValue value, int figures)
{
    if (value.significand <= 0)
        return std::nullopt;
    const int digits = digitCount(value.significand);
    if (digits > figures)
        return std::nullopt;
    const int shift = figures - digits;
    return std::pair{static_cast<int>(value.significand * wholePowerOfTen(shift)), value.exponent - shift};
}

std::optional<ToleranceRange> toleranceRange(ExactValue value, std::int32_t toleranceBasisPoints)
{
    // value x (10000 -+ basis points) / 10000, exact while the product fits.
    constexpr std::int64_t whole = 10000;
    if (toleranceBasisPoints < 0 || toleranceBasisPoints > whole
        || value.significand > std::numeric_limits<std::int64_t>::max() / (2 * whole))
        return std::nullopt;
    return ToleranceRange{
        ExactValue::of(value.significand * (whole - toleranceBasisPoints), value.exponent - 4),
        ExactValue::of(value.significand * (whole + toleranceBasisPoints), value.exponent - 4)};
}

} // namespace markings
