// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a value belongs to the E series its tolerance calls for.
#include "markings/exactvalue.h"

#include <algorithm>

namespace markings {

std::optional<SeriesCheck> checkSeries(ExactValue value, std::optional<std::int32_t> toleranceBasisPoints)
{
    if (!toleranceBasisPoints)
        return std::nullopt;
    const std::optional<Series> series = seriesForTolerance(*toleranceBasisPoints);
    const auto digits = significantFigures(value, 3);
    if (!series || !digits)
        return std::nullopt;
    const auto [significand, exponent] = *digits;
    const auto values = series->values;

    const auto notBelow = std::lower_bound(values.begin(), values.end(), significand);
    if (notBelow != values.end() && *notBelow == significand)
        return SeriesCheck{*series, true, value, value};
    // Every series starts at 100, so there is always one below; above, the next decade's 100.
    const ExactValue below = ExactValue::of(*(notBelow - 1), exponent);
    const ExactValue above
        = notBelow == values.end() ? ExactValue::of(100, exponent + 1) : ExactValue::of(*notBelow, exponent);
    return SeriesCheck{*series, false, below, above};
}

} // namespace markings
