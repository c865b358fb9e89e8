// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How szinkod words the values every output shows, as text and as JSON: colours, numbers,
// percentages, ranges and the series check.

#include "markings/exactvalue.h"
#include "markings/marking.h"

#include <cstdint>
#include <optional>
#include <string>

namespace szinkod {

using markings::Marking;

// The captions of a marking, band 1 first, - for a band left unpicked.
std::string colourWords(const Marking &marking);
// The same as a JSON array, with null for a band left unpicked.
std::string coloursJson(const Marking &marking);

// "250"
std::string plainNumber(std::int32_t number);
// A number as JSON, null where there is none.
std::string optionalNumber(std::optional<std::int32_t> number, std::string (*text)(std::int32_t));

// A tolerance in basis points as a plain percentage: "0.25".
std::string percentText(std::int32_t basisPoints);

// "4465 to 4935" and {"min":4465,"max":4935}.
std::string rangeText(const markings::ToleranceRange &range);
std::string rangeJson(const std::optional<markings::ToleranceRange> &range);

// "standard value" or "not a standard value; nearest 4640 and 4750".
std::string seriesVerdict(const markings::SeriesCheck &check);
// {"name":"E96","standard":false,"below":4640,"above":4750}, or null.
std::string seriesJson(const std::optional<markings::SeriesCheck> &check);

} // namespace szinkod
