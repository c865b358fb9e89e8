// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How szinkod and the page word the values of a reading in a language: colours, numbers,
// percentages, ranges and the series check.

#include "i18n/messages.h"
#include "markings/exactvalue.h"
#include "markings/marking.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wording {

// The captions of a marking, band 1 first, - for a band left unpicked: the window's words in
// every language.
std::string colourWords(const markings::Marking &marking);

// A value in ohms, exactly, in the language's digits: "4700", "0,47".
std::string ohmsNumber(markings::ExactValue value, const i18n::Messages &messages);

// A tolerance in basis points as a plain percentage: "0.25", "0,25".
std::string percentNumber(std::int32_t basisPoints, const i18n::Messages &messages);

// "4465 to 4935", "4465–4935".
std::string rangeText(const markings::ToleranceRange &range, const i18n::Messages &messages);

// "standard value" or "not a standard value; nearest 4640 and 4750".
std::string seriesVerdict(const markings::SeriesCheck &check, const i18n::Messages &messages);

// Items joined as a list of choices: "a, b, c".
std::string listText(std::span<const std::string> items);

} // namespace wording
