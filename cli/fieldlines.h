// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way szinkod writes text: a line a field, the label in a column of its own so that
// the values line up ("ohms       4700").

#include <cstddef>
#include <iosfwd>
#include <string_view>

namespace szinkod {

// Where the values start: the longest labels ("ambiguous", "five-band") and two spaces.
inline constexpr std::size_t valueColumn = 11;

void writeField(std::ostream &out, std::string_view label, std::string_view value);

} // namespace szinkod
