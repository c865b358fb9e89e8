// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/printedcode.h"

#include "markings/eia96.h"
#include "markings/letters.h"
#include "markings/text.h"

#include <algorithm>
#include <string>

namespace markings {

namespace {

// Printed codes are short; anything longer is no code, and stays far from overflow.
constexpr std::size_t longestCode = 12;
// szinkod writes milliohms with R, three zeros longer (1L5 is R0015), which must read back too.
constexpr std::size_t longestMilliohmCode = longestCode - 3;

} // namespace

std::optional<PrintedValue> readDigitCode(std::string_view word)
{
    if (word.empty() || word.size() > 4 || !allDigits(word))
        return std::nullopt;
    if (word == "0" || word == "000" || word == "0000")
        return PrintedValue{CodeKind::ZeroOhmLink, ExactValue{}, std::nullopt, 0};
    if (word.size() < 3)
        return std::nullopt;
    // The last digit is the number of zeros after the others.
    const std::int64_t significand = *numberOfDigits(word.substr(0, word.size() - 1));
    if (significand == 0)
        return std::nullopt;
    return PrintedValue{word.size() == 3 ? CodeKind::ThreeDigit : CodeKind::FourDigit,
        ExactValue::of(significand, word.back() - '0'), std::nullopt, static_cast<int>(word.size() - 1)};
}

std::optional<PrintedValue> readEia96Code(std::string_view word)
{
    if (word.size() != 3 || !isDigit(word[0]) || !isDigit(word[1]))
        return std::nullopt;
    const int code = static_cast<int>(*numberOfDigits(word.substr(0, 2)));
    const std::optional<int> exponent = eia96Exponent(upperAscii(word[2]));
    if (code < 1 || code > eia96CodeCount || !exponent)
        return std::nullopt;
    return PrintedValue{CodeKind::Eia96, ExactValue::of(eia96Significand(code), *exponent), std::nullopt, 3};
}

std::optional<PrintedValue> readLetterCode(std::string_view typed)
{
    if (typed.empty() || typed.size() > longestCode)
        return std::nullopt;
    std::string word = upperAscii(typed);
    const auto letters = std::count_if(word.begin(), word.end(), [](char c) { return !isDigit(c); });
    // A second letter can only be the tolerance letter at the end: 4K7J.
    std::optional<std::int32_t> tolerance;
    if (letters == 2 && !isDigit(word.back())) {
        tolerance = toleranceOfLetter(word.back());
        if (!tolerance)
            return std::nullopt;
        word.pop_back();
    } else if (letters != 1) {
        return std::nullopt;
    }
    const auto letter = std::find_if(word.begin(), word.end(), [](char c) { return !isDigit(c); });
    const std::optional<Prefix> prefix = letter == word.end() ? std::nullopt : prefixOfCodeLetter(*letter);
    const std::string_view whole(word.data(), static_cast<std::size_t>(letter - word.begin()));
    const std::string_view fraction = std::string_view(word).substr(whole.size() + 1);
    if (!prefix || (whole.empty() && fraction.empty())
        || (prefix->letter == milliohmLetter.letter && typed.size() > longestMilliohmCode))
        return std::nullopt;
    // Zeros before the first other digit hold its place and are no figure: R047 has two, as
    // R47 has; zeros after it are figures (1K00 has three).
    const std::string digits = std::string(whole) + std::string(fraction);
    const auto first = digits.find_first_not_of('0');
    const int figures = first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
    return PrintedValue{CodeKind::LetterCode,
        ExactValue::of(*numberOfDigits(digits), prefix->exponent - static_cast<int>(fraction.size())),
        tolerance, figures};
}

std::vector<PrintedValue> readPrintedCode(std::string_view word)
{
    std::vector<PrintedValue> readings;
    for (const auto reader : {readDigitCode, readEia96Code, readLetterCode})
        if (const auto value = reader(word))
            readings.push_back(*value);
    return readings;
}

std::optional<std::int32_t> usualTolerance(const PrintedValue &value)
{
    switch (value.kind) {
    case CodeKind::ZeroOhmLink:
        return std::nullopt;
    case CodeKind::ThreeDigit:
        return 500;
    case CodeKind::FourDigit:
    case CodeKind::Eia96:
        return 100;
    case CodeKind::LetterCode:
        if (value.ohms.significand == 0)
            return std::nullopt;
        return value.figures >= 3 ? 100 : 500;
    }
    return std::nullopt;
}

std::string_view kindName(CodeKind kind)
{
    switch (kind) {
    case CodeKind::ZeroOhmLink:
        return "zero-ohm link";
    case CodeKind::ThreeDigit:
        return "three-digit code";
    case CodeKind::FourDigit:
        return "four-digit code";
    case CodeKind::Eia96:
        return "EIA-96 code";
    case CodeKind::LetterCode:
        return "letter code";
    }
    return "";
}

} // namespace markings
