// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One word that is not a colour: the value printed on a part (472, 4702, 01C, 4R7, 4K7J), with
// its tolerance, series and the colours of the same value.

#include "options.h"

#include "markings/exactvalue.h"
#include "markings/marking.h"
#include "markings/printedcode.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace szinkod {

// The colours of a printed value, or why it has none.
using ValueColours = std::variant<markings::Marking, std::string>;

// One way a code reads.
struct CodeReading {
    markings::PrintedValue printed;
    std::optional<std::int32_t> tolerance; // printed, or else the one the code is usually for
    std::optional<markings::SeriesCheck> series;
    std::optional<markings::ToleranceRange> range; // printed tolerances only
    ValueColours fourBands, fiveBands;
};

// Whether a lone word is to be read as a printed code rather than as a band.
bool isCodeWord(std::string_view word);

// Every way the word reads as a printed code; empty where it is no code.
std::vector<CodeReading> readingsOfCode(std::string_view word);

// Reads the code and writes every way it reads to `out`; returns the exit status, 2 with one
// line on `err` where the word is no code.
int readCode(std::string_view word, const Options &options, std::ostream &out, std::ostream &err);

} // namespace szinkod
