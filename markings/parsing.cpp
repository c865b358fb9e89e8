// SPDX-License-Identifier: GPL-3.0-or-later
// Values and tolerances as people type them.
#include "markings/exactvalue.h"

#include "markings/letters.h"
#include "markings/text.h"

#include <algorithm>

namespace markings {

namespace {

// The text without a unit after it ("4k7Ω", "4700 ohm", "4.7 kOhm") and without the spaces
// before that unit.
std::string_view withoutUnit(std::string_view text)
{
    for (const std::string_view unit : {"\u03a9", "\u2126", "ohms", "ohm"})
        if (endsWithIgnoringCase(text, unit)) {
            text.remove_suffix(unit.size());
            break;
        }
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The number with the one space people put between a digit and the prefix ("4.7 k") closed
// up; nullopt for any other space.
std::optional<std::string> withSpaceBeforePrefixClosed(std::string_view text)
{
    std::string closed(text);
    if (const auto space = closed.find(' '); space != std::string::npos) {
        const bool beforePrefix = space > 0 && space + 1 < closed.size() && isDigit(closed[space - 1])
            && prefixOfTypedLetter(closed[space + 1]);
        if (!beforePrefix)
            return std::nullopt;
        closed.erase(space, 1);
    }
    return closed;
}

// A number as written: its digits, how many of them follow the decimal point, and the power
// of ten of its prefix.
struct WrittenNumber {
    std::string digits;
    std::int64_t fractionDigits = 0;
    int prefixExponent = 0;
};

// The digits with at most one decimal point (. or ,) or one prefix letter, which stands for
// the point ("4K7") or ends the number after one ("4.7k"); nullopt for anything else.
std::optional<WrittenNumber> splitNumber(std::string_view text)
{
    WrittenNumber number;
    bool point = false;
    bool prefix = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            number.digits += c;
            number.fractionDigits += point ? 1 : 0;
            continue;
        }
        if ((c == '.' || c == ',') && !point) {
            point = true;
            continue;
        }
        const auto letter = prefixOfTypedLetter(c);
        if (!letter || prefix || (point && i + 1 != text.size()))
            return std::nullopt;
        prefix = true;
        point = true;
        number.prefixExponent = letter->exponent;
    }
    if (number.digits.empty())
        return std::nullopt;
    return number;
}

// The exact value of the number: zeros before and after the significant digits change only
// the power of ten, however many there are.
std::optional<ExactValue> valueOf(const WrittenNumber &number)
{
    const std::string &digits = number.digits;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return ExactValue{};
    const auto last = digits.find_last_not_of('0');
    const auto significand = numberOfDigits(std::string_view(digits).substr(first, last + 1 - first));
    const std::int64_t exponent
        = number.prefixExponent - number.fractionDigits + static_cast<std::int64_t>(digits.size() - 1 - last);
    if (!significand || exponent > farthestTypedExponent || exponent < -farthestTypedExponent)
        return std::nullopt;
    return ExactValue::of(*significand, static_cast<int>(exponent));
}

} // namespace

std::optional<ExactValue> parseValue(std::string_view typed)
{
    const auto text = withSpaceBeforePrefixClosed(withoutUnit(trimmedSpaces(typed)));
    const auto number = text ? splitNumber(*text) : std::nullopt;
    return number ? valueOf(*number) : std::nullopt;
}

std::optional<std::int32_t> parseTolerance(std::string_view text)
{
    text = trimmedSpaces(text);
    for (const std::string_view plusMinus : {"\u00b1", "+/-"})
        if (text.starts_with(plusMinus)) {
            text.remove_prefix(plusMinus.size());
            break;
        }
    std::string number(text);
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    if (!number.empty() && number.back() == '%')
        number.pop_back();
    if (number.empty() || number.find_first_not_of("0123456789.,") != std::string::npos)
        return std::nullopt;
    const auto value = parseValue(number);
    // Whole basis points of at most 100 %; a longer significand is more than 100 % at any
    // power of ten allowed here, and would overflow below.
    constexpr std::int64_t whole = 10000;
    if (!value || value->exponent < -2 || value->exponent > 2 || value->significand > whole)
        return std::nullopt;
    const std::int64_t basisPoints = value->significand * wholePowerOfTen(value->exponent + 2);
    if (basisPoints > whole)
        return std::nullopt;
    return static_cast<std::int32_t>(basisPoints);
}

} // namespace markings
