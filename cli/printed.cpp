// SPDX-License-Identifier: GPL-3.0-or-later
#include "printed.h"

#include "escaping.h"
#include "output.h"

#include "markings/colours.h"
#include "markings/fullcode.h"
#include "markings/names.h"

#include <algorithm>

namespace szinkod {

namespace {

using markings::PrintedValue;

// Five bands leave band 5 unpicked where none of its colours marks the tolerance.
ValueColours coloursOfValue(
    const PrintedValue &value, std::size_t count, std::optional<std::int32_t> tolerance)
{
    if (value.ohms.significand == 0)
        return std::string("0 ohm has no colour marking; a zero-ohm link carries one black band");
    if (count == 5 && tolerance) {
        const auto offered = markings::offeredColours(5, colourcode::Band::Tolerance);
        const bool marked = std::any_of(offered.begin(), offered.end(), [&](markings::ColourIndex colour) {
            return markings::fullCodeOf(colour).toleranceBasisPoints == *tolerance;
        });
        if (!marked)
            tolerance.reset();
    }
    return markings::encode(value.ohms, count, tolerance, std::nullopt);
}

CodeReading readingOf(const PrintedValue &printed)
{
    CodeReading reading{printed,
        printed.toleranceBasisPoints ? printed.toleranceBasisPoints : markings::usualTolerance(printed),
        std::nullopt, std::nullopt, {}, {}};
    reading.series = markings::checkSeries(printed.ohms, reading.tolerance);
    if (printed.toleranceBasisPoints && printed.ohms.significand != 0)
        reading.range = markings::toleranceRange(printed.ohms, *printed.toleranceBasisPoints);
    reading.fourBands = coloursOfValue(printed, 4, reading.tolerance);
    reading.fiveBands = coloursOfValue(printed, 5, reading.tolerance);
    return reading;
}

} // namespace

bool isCodeWord(std::string_view word)
{
    return word != "-" && word.find_first_of("/?") == std::string_view::npos && !markings::colourNamed(word);
}

std::vector<CodeReading> readingsOfCode(std::string_view word)
{
    std::vector<CodeReading> readings;
    for (const PrintedValue &value : markings::readPrintedCode(word))
        readings.push_back(readingOf(value));
    return readings;
}

int readCode(std::string_view word, const Options &options, std::ostream &out, std::ostream &err)
{
    if (options.bands)
        return fail(err, "--bands goes with --encode; a printed code is read as printed");
    const std::vector<CodeReading> readings = readingsOfCode(word);
    if (readings.empty())
        return fail(err,
            quoted(word)
                + " is neither a colour nor a printed code (like 472, 4702, 01C, 4R7 or 4K7J); "
                  "a marking takes 3 to 6 band words; see --help");
    outputFor(options, out)->code(word, readings);
    return 0;
}

} // namespace szinkod
