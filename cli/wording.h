// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values every JSON answer shows, the same in every language: colours, numbers,
// percentages, ranges, the series check and refusals.

#include "markings/exactvalue.h"
#include "markings/marking.h"
#include "markings/refusal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace szinkod {

using markings::Marking;

// The captions as a JSON array, with null for a band left unpicked.
std::string coloursJson(const Marking &marking);

// "250"
std::string plainNumber(std::int32_t number);
// A number as JSON, null where there is none.
std::string optionalNumber(std::optional<std::int32_t> number, std::string (*text)(std::int32_t));

// A tolerance in basis points as a plain percentage: "0.25".
std::string percentText(std::int32_t basisPoints);

// {"min":4465,"max":4935}, or null.
std::string rangeJson(const std::optional<markings::ToleranceRange> &range);

// {"name":"E96","standard":false,"below":4640,"above":4750}, or null.
std::string seriesJson(const std::optional<markings::SeriesCheck> &check);

// {"kind":"reversedColourNotOffered","band":1,"colour":"Arany"}: the kind and what it is about.
std::string refusalJson(const markings::Refusal &refusal);

} // namespace szinkod
