// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --encode: the colours that mark a value, with a tolerance and a temperature coefficient.

#include "options.h"

#include <iosfwd>
#include <span>
#include <string_view>

namespace szinkod {

// Encodes VALUE [TOLERANCE [TEMPCO]] and writes the colours to `out`; returns the exit
// status, 2 with one line on `err` for bad input.
int encode(
    std::span<const std::string_view> words, const Options &options, std::ostream &out, std::ostream &err);

} // namespace szinkod
