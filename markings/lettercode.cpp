// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the IEC 60062 letter code.
#include "markings/exactvalue.h"

#include "markings/letters.h"

#include <algorithm>

namespace markings {

namespace {

// The largest prefix that leaves a whole part of at least 1; R below one ohm.
Prefix prefixFor(ExactValue value)
{
    const int magnitude = value.significand == 0 ? 0 : digitCount(value.significand) - 1 + value.exponent;
    const auto prefix = std::find_if(
        prefixes.rbegin(), prefixes.rend(), [magnitude](const Prefix &p) { return magnitude >= p.exponent; });
    return prefix == prefixes.rend() ? prefixes.front() : *prefix;
}

} // namespace

std::string letterCode(ExactValue value, std::optional<std::int32_t> toleranceBasisPoints)
{
    const Prefix prefix = prefixFor(value);
    std::string text = decimalText(ExactValue::of(value.significand, value.exponent - prefix.exponent));
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = prefix.letter;
        if (text.front() == '0')
            text.erase(0, 1); // "0R47" is written "R47"
    } else {
        text += prefix.letter;
    }
    // At least two figures, so that a lone digit is not read as a typo: "1K0", "R10".
    if (text.size() == 2)
        text += '0';
    if (const auto letter = toleranceBasisPoints ? letterOfTolerance(*toleranceBasisPoints) : std::nullopt)
        text += *letter;
    return text;
}

} // namespace markings
