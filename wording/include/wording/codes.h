// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How szinkod and the page word a printed code's reading, and the units beside a reading's
// numbers, in a language.

#include "i18n/messages.h"
#include "markings/codereading.h"
#include "markings/eseries.h"
#include "markings/exactvalue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wording {

// "0.25 %", "0,25 %".
std::string percentText(std::int32_t basisPoints, const i18n::Messages &messages);

// "25 ppm/K".
std::string ppmText(std::int32_t ppmPerKelvin, const i18n::Messages &messages);

// "E96: standard value".
std::string seriesText(const markings::SeriesCheck &check, const i18n::Messages &messages);

// "three-digit code", "letter code", ...
std::string_view codeKindText(markings::CodeKind kind, const i18n::Messages &messages);

// A printed code's tolerance: the one printed, or the one assumed for its kind and why.
std::string codeToleranceText(const markings::CodeReading &reading, const i18n::Messages &messages);

// A printed code's series check, and the tolerance it assumes where the code prints none.
std::string codeSeriesText(const markings::CodeReading &reading, const i18n::Messages &messages);

// The colours of a printed code's value at a length, or why it has none.
std::string valueColoursText(const markings::ValueColours &bands, std::size_t count,
    std::optional<std::int32_t> tolerance, const i18n::Messages &messages);

} // namespace wording
