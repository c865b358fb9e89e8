// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns the selection into the three display texts: value, unit and tolerance.

#include "colourcode/boxes.h"
#include "colourcode/selection.h"

#include <cstdint>
#include <string_view>

namespace colourcode {

// The tolerance box's text for a band-5 code (always seven characters, decimal comma),
// or an empty view for a code with none.
std::string_view toleranceBoxText(std::int32_t toleranceIndex);

// The unit text of a prefix step (1 = Ohm .. 4 = GOhm), or an empty view outside that range.
std::string_view unitText(std::int32_t unitIndex);

// 10 raised to a whole exponent by repeated squaring; a negative exponent gives the
// reciprocal of the positive power.
double powerOfTen(std::int32_t exponent);

// `value` with three decimals and "." as the decimal point whatever the locale,
// right-aligned to at least seven characters and never cut.
std::string formatResistance(double value);

// Evaluates the selection: writes the tolerance box (only when a tolerance is picked),
// then the unit box, then the value box. `unitIndex` is the caller's prefix counter.
void evaluate(SelectionState &state, std::int32_t &unitIndex, BoxWriter &boxes);

} // namespace colourcode
