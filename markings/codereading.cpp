// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/codereading.h"

#include "markings/fullcode.h"
#include "markings/names.h"

#include <algorithm>
#include <string>

namespace markings {

namespace {

// Five bands leave band 5 unpicked where none of its colours marks the tolerance.
ValueColours coloursOfValue(
    const PrintedValue &value, std::size_t count, std::optional<std::int32_t> tolerance)
{
    if (value.ohms.significand == 0)
        return Refusal{RefusalKind::ZeroOhmNoBands};
    if (count == 5 && tolerance) {
        const auto offered = offeredColours(5, colourcode::Band::Tolerance);
        const bool marked = std::any_of(offered.begin(), offered.end(),
            [&](ColourIndex colour) { return fullCodeOf(colour).toleranceBasisPoints == *tolerance; });
        if (!marked)
            tolerance.reset();
    }
    return encode(value.ohms, count, tolerance, std::nullopt);
}

CodeReading readingOf(const PrintedValue &printed)
{
    CodeReading reading{printed,
        printed.toleranceBasisPoints ? printed.toleranceBasisPoints : usualTolerance(printed), std::nullopt,
        std::nullopt, Marking{}, Marking{}};
    reading.series = checkSeries(printed.ohms, reading.tolerance);
    if (printed.toleranceBasisPoints && printed.ohms.significand != 0)
        reading.range = toleranceRange(printed.ohms, *printed.toleranceBasisPoints);
    reading.fourBands = coloursOfValue(printed, 4, reading.tolerance);
    reading.fiveBands = coloursOfValue(printed, 5, reading.tolerance);
    return reading;
}

} // namespace

bool isCodeWord(std::string_view word)
{
    return word != "-" && word.find_first_of("/?") == std::string_view::npos && !colourNamed(word);
}

std::variant<std::vector<CodeReading>, Refusal> readCode(std::string_view word)
{
    std::vector<CodeReading> readings;
    for (const PrintedValue &value : readPrintedCode(word))
        readings.push_back(readingOf(value));
    if (readings.empty()) {
        Refusal why{RefusalKind::NotACode};
        why.word = std::string(word);
        return why;
    }
    return readings;
}

} // namespace markings
