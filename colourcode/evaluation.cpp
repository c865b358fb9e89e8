// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourcode/evaluation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace colourcode {

namespace {

constexpr double prefixThreshold = 1000.0;
constexpr double prefixStep = 0.001;
constexpr std::size_t displayWidth = 7;
constexpr int displayDecimals = 3;
constexpr std::uint64_t decimalScale = 1000; // 10^displayDecimals
constexpr int mantissaBits = std::numeric_limits<double>::digits;

constexpr std::array<std::string_view, 4> unitTexts = {"Ohm", "kOhm", "MOhm", "GOhm"};

// An unsigned decimal parse that reports where it stopped, 1-based, or 0 when the whole
// text was a number. The empty text gives 0 at position 1.
std::int32_t parseDigits(std::string_view text, std::int32_t &errorPos)
{
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        errorPos = static_cast<std::int32_t>(end - text.data()) + 1;
        return error == std::errc{} ? number : 0;
    }
    errorPos = 0;
    return number;
}

// The decimal digits of number * 2^doublings, exact however long (base-10^9 limbs, lowest
// first).
std::string decimalDigits(std::uint64_t number, int doublings)
{
    constexpr std::uint32_t limbBase = 1'000'000'000;
    constexpr int limbDigits = 9;
    std::vector<std::uint32_t> limbs;
    do {
        limbs.push_back(static_cast<std::uint32_t>(number % limbBase));
        number /= limbBase;
    } while (number != 0);
    for (; doublings > 0; --doublings) {
        std::uint32_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint32_t doubled = limb * 2 + carry;
            carry = doubled >= limbBase ? 1 : 0;
            limb = doubled - carry * limbBase;
        }
        if (carry != 0)
            limbs.push_back(carry);
    }
    std::string text = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string digits = std::to_string(*limb);
        text.append(static_cast<std::size_t>(limbDigits) - digits.size(), '0');
        text += digits;
    }
    return text;
}

// mantissa * 2^-halvings in thousandths, rounded to the nearest, a tie to the even one: the
// rounding of the exact binary value, so no decimal text is ever off by one.
std::uint64_t roundedThousandths(std::uint64_t mantissa, int halvings)
{
    // Below 2^63: the mantissa has 53 bits and the scale fewer than 10.
    const std::uint64_t scaled = mantissa * decimalScale;
    constexpr int wordBits = std::numeric_limits<std::uint64_t>::digits;
    if (halvings >= wordBits)
        return 0; // below half a thousandth
    const std::uint64_t whole = scaled >> halvings;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << halvings) - 1);
    const std::uint64_t half = std::uint64_t{1} << (halvings - 1);
    return whole + (rest > half || (rest == half && (whole & 1u) != 0) ? 1 : 0);
}

} // namespace

std::string_view toleranceBoxText(std::int32_t toleranceIndex)
{
    const auto tolerance = windowToleranceOf(toleranceIndex);
    return tolerance ? tolerance->boxText : std::string_view();
}

std::string_view unitText(std::int32_t unitIndex)
{
    if (unitIndex < 1 || unitIndex > static_cast<std::int32_t>(unitTexts.size()))
        return {};
    return unitTexts[static_cast<std::size_t>(unitIndex - 1)];
}

double powerOfTen(std::int32_t exponent)
{
    double result = 1.0;
    double square = 10.0;
    for (auto n = static_cast<std::uint32_t>(std::abs(exponent)); n != 0; n >>= 1) {
        if (n & 1u)
            result *= square;
        square *= square;
    }
    return exponent < 0 ? 1.0 / result : result;
}

std::string formatResistance(double value)
{
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        text += "nan";
    else if (std::isinf(value))
        text += "inf";
    else {
        // |value| = mantissa * 2^shift exactly, the mantissa a 53-bit integer.
        int exponent = 0;
        const double fraction = std::frexp(std::abs(value), &exponent);
        const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, mantissaBits));
        const int shift = exponent - mantissaBits;
        if (shift >= 0) {
            text += decimalDigits(mantissa, shift);
            text += '.';
            text.append(displayDecimals, '0');
        } else {
            const std::uint64_t thousandths = roundedThousandths(mantissa, -shift);
            text += decimalDigits(thousandths / decimalScale, 0);
            text += '.';
            const std::string decimals = decimalDigits(thousandths % decimalScale, 0);
            text.append(static_cast<std::size_t>(displayDecimals) - decimals.size(), '0');
            text += decimals;
        }
    }
    if (text.size() < displayWidth)
        text.insert(0, displayWidth - text.size(), ' ');
    return text;
}

void evaluate(SelectionState &state, std::int32_t &unitIndex, BoxWriter &boxes)
{
    state.DigitString = state.DigitText1 + state.DigitText2 + state.DigitText3;
    state.DigitNumber = parseDigits(state.DigitString, state.ParseErrorPos);

    if (const auto tolerance = toleranceBoxText(state.ToleranceIndex); !tolerance.empty())
        boxes.setBoxText(Box::Tolerance, tolerance);

    state.Resistance = powerOfTen(state.MultiplierIndex - multiplierCodeOffset) * state.DigitNumber;

    unitIndex = 1;
    while (state.Resistance > prefixThreshold) {
        state.Resistance *= prefixStep;
        ++unitIndex;
    }

    if (const auto unit = unitText(unitIndex); !unit.empty())
        boxes.setBoxText(Box::Unit, unit);

    state.ResistanceText = formatResistance(state.Resistance);
    boxes.setBoxText(Box::Value, state.ResistanceText);
}

} // namespace colourcode
