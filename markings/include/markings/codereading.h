// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One word that is not a colour: the value printed on a part (472, 4702, 01C, 4R7, 4K7J), with
// its tolerance, series and the colours of the same value.

#include "markings/exactvalue.h"
#include "markings/marking.h"
#include "markings/printedcode.h"
#include "markings/refusal.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace markings {

// The colours of a printed value, or why it has none.
using ValueColours = std::variant<Marking, Refusal>;

// One way a code reads.
struct CodeReading {
    PrintedValue printed;
    std::optional<std::int32_t> tolerance; // printed, or else the one the code is usually for
    std::optional<SeriesCheck> series;
    std::optional<ToleranceRange> range; // printed tolerances only
    ValueColours fourBands, fiveBands;
};

// Whether a lone word is to be read as a printed code rather than as a band.
bool isCodeWord(std::string_view word);

// Every way the word reads as a printed code, or why it is none.
std::variant<std::vector<CodeReading>, Refusal> readCode(std::string_view word);

} // namespace markings
