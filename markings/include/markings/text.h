// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few text operations every reader of typed words shares: ASCII digits and letter case,
// and the number a run of digits spells. Anything not ASCII is left as it is.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace markings {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string upperAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) { return upperAscii(c); });
    return result;
}

// The text without the spaces around it.
constexpr std::string_view trimmedSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Whether `text` ends with `lowerSuffix` in either letter case.
constexpr bool endsWithIgnoringCase(std::string_view text, std::string_view lowerSuffix)
{
    if (text.size() < lowerSuffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - lowerSuffix.size());
    return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(),
        [](char c, char lower) { return lowerAscii(c) == lower; });
}

// The most digits that always fit: 18 nines are below 2^63.
inline constexpr std::size_t longestExactNumber = std::numeric_limits<std::int64_t>::digits10;

// The number that decimal digits spell, or nullopt for an empty text, anything but digits, or
// more digits than always fit.
constexpr std::optional<std::int64_t> numberOfDigits(std::string_view digits)
{
    if (digits.empty() || digits.size() > longestExactNumber || !allDigits(digits))
        return std::nullopt;
    std::int64_t number = 0;
    for (const char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

static_assert(numberOfDigits("000000000000000047") == 47);
static_assert(numberOfDigits("999999999999999999") == 999999999999999999);
static_assert(!numberOfDigits("1000000000000000000") && !numberOfDigits("") && !numberOfDigits("4k"));

} // namespace markings
