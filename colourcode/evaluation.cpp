// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourcode/evaluation.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace colourcode {

namespace {

constexpr double prefixThreshold = 1000.0;
constexpr double prefixStep = 0.001;
constexpr std::size_t displayWidth = 7;
constexpr int displayDecimals = 3;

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
    // Room for the largest double in fixed notation: sign, integer digits, point, decimals.
    constexpr std::size_t longest = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + displayDecimals;
    std::array<char, longest + 1> digits{};
    // std::to_chars never looks at the locale, unlike printf and iostreams.
    const auto result = std::to_chars(
        digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, displayDecimals);
    const std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
    std::string padded;
    if (text.size() < displayWidth)
        padded.assign(displayWidth - text.size(), ' ');
    padded += text;
    return padded;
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
