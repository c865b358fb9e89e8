// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours that mark a value as typed, with a tolerance and a temperature coefficient.

#include "markings/marking.h"
#include "markings/refusal.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace markings {

struct EncodingRequest {
    std::size_t bandCount = 5;
    std::string_view value;
    std::optional<std::string_view> tolerance; // in percent: 1, 0.25, 5%, ±5 %
    std::optional<std::string_view> tempco;    // in ppm/K: 25, 25ppm, 25ppm/K
};

// The marking of the typed value with the request's bands, or why there is none. A zero-ohm
// link is one black band, whatever the length.
std::variant<Marking, Refusal> encodeTyped(const EncodingRequest &request);

// The tolerances (basis points) or temperature coefficients (ppm/K) a marking of `bandCount`
// bands marks: three bands mark only the 20 % of having no tolerance band.
std::vector<std::int32_t> codesOffered(std::size_t bandCount, Role role);

} // namespace markings
