// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The letters of the IEC 60062 letter code: the prefix letters that stand for the decimal
// point (R for ohms up to T for teraohms) and the tolerance letters. Values as typed take the
// same prefixes.

#include "markings/text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace markings {

struct Prefix {
    char letter;       // upper case, as the letter code writes it
    int exponent;      // the power of ten it stands for
    bool typedInLower; // whether a typed value may write it in lower case: m would be milli
};

// clang-format off
inline constexpr std::array<Prefix, 5> prefixes = {{
    {'R', 0, true}, {'K', 3, true}, {'M', 6, false}, {'G', 9, true}, {'T', 12, true},
}};
// clang-format on

// L stands for milliohms in a printed letter code (1L5 is 1.5 mOhm); szinkod writes values
// below an ohm with R (R47), so L is read, never written or typed.
inline constexpr Prefix milliohmLetter = {'L', -3, false};

// The prefix a letter of a printed code stands for, in either case.
constexpr std::optional<Prefix> prefixOfCodeLetter(char letter)
{
    for (const Prefix &prefix : prefixes)
        if (prefix.letter == upperAscii(letter))
            return prefix;
    if (upperAscii(letter) == milliohmLetter.letter)
        return milliohmLetter;
    return std::nullopt;
}

// The prefix a letter of a typed value stands for: upper case, or lower case where the
// prefix allows it.
constexpr std::optional<Prefix> prefixOfTypedLetter(char letter)
{
    for (const Prefix &prefix : prefixes)
        if (letter == prefix.letter || (prefix.typedInLower && upperAscii(letter) == prefix.letter))
            return prefix;
    return std::nullopt;
}

struct ToleranceLetter {
    std::int32_t basisPoints; // 1/100 %
    char letter;
};

// clang-format off
inline constexpr std::array<ToleranceLetter, 11> toleranceLetters = {{
    {1, 'L'}, {2, 'P'}, {5, 'W'}, {10, 'B'}, {25, 'C'}, {50, 'D'},
    {100, 'F'}, {200, 'G'}, {500, 'J'}, {1000, 'K'}, {2000, 'M'},
}};
// clang-format on

// The tolerance in basis points that a tolerance letter (upper case) stands for.
constexpr std::optional<std::int32_t> toleranceOfLetter(char letter)
{
    for (const ToleranceLetter &entry : toleranceLetters)
        if (entry.letter == letter)
            return entry.basisPoints;
    return std::nullopt;
}

// The letter of a tolerance in basis points, or nullopt for a tolerance that has none.
constexpr std::optional<char> letterOfTolerance(std::int32_t basisPoints)
{
    for (const ToleranceLetter &entry : toleranceLetters)
        if (entry.basisPoints == basisPoints)
            return entry.letter;
    return std::nullopt;
}

static_assert(prefixOfTypedLetter('k')->exponent == 3 && !prefixOfTypedLetter('m'));
static_assert(prefixOfCodeLetter('m')->exponent == 6 && prefixOfTypedLetter('t')->exponent == 12);
static_assert(prefixOfCodeLetter('l')->exponent == -3 && !prefixOfTypedLetter('L'));

} // namespace markings
