// SPDX-License-Identifier: GPL-3.0-or-later
// The text writer: a line a field, as szinkod --help describes it.

#include "fieldlines.h"
#include "output.h"
#include "wording.h"

#include "markings/printedcode.h"

#include <ostream>
#include <variant>

namespace szinkod {

namespace {

using markings::CodeKind;
using markings::decimalText;

std::string iec(const Reading &reading)
{
    return markings::letterCode(reading.marked.ohms, reading.marked.toleranceBasisPoints);
}

// A reading's tolerance: the window's tolerance box, quoted, where the window reads the
// marking, and the percentage where it does not.
std::string readingToleranceText(const Reading &reading)
{
    if (reading.window)
        return "\"" + reading.window->tolerance + "\"";
    return percentText(*reading.marked.toleranceBasisPoints) + " %";
}

// The bands left unpicked: "band 4", "bands 1, 5".
std::string unpickedBands(const Marking &marking)
{
    std::string numbers;
    int count = 0;
    for (std::size_t i = 0; i < marking.size(); ++i)
        if (!marking[i]) {
            numbers += (count++ ? ", " : "") + std::to_string(i + 1);
        }
    return (count == 1 ? "band " : "bands ") + numbers;
}

std::string readingSeriesText(const Reading &reading)
{
    if (!reading.series)
        return reading.marked.toleranceBasisPoints ? "none (no value)" : "none (no tolerance band)";
    return std::string(reading.series->series.name) + ": " + seriesVerdict(*reading.series);
}

// The reading from the other end on one line.
std::string reversedText(const Reading &reversed)
{
    std::string text = colourWords(reversed.marking) + ": ";
    if (reversed.window)
        text += "\"" + reversed.window->value + "\" \"" + reversed.window->unit + "\" "
            + readingToleranceText(reversed);
    else
        text += "tolerance " + readingToleranceText(reversed);
    text += ", ohms " + decimalText(reversed.marked.ohms);
    if (reversed.range)
        text += ", range " + rangeText(*reversed.range);
    text += ", series " + readingSeriesText(reversed);
    if (reversed.marked.ppmPerKelvin)
        text += ", tempco " + plainNumber(*reversed.marked.ppmPerKelvin) + " ppm/K";
    return text;
}

std::string standardText(const Reading &reading, const Reading &reversed)
{
    const bool forward = isStandard(reading), backward = isStandard(reversed);
    return forward && backward ? "both readings"
        : forward              ? "this reading"
        : backward             ? "the reversed reading"
                               : "neither reading";
}

std::string listedText(const ListedReading &listed)
{
    const Reading &reading = listed.reading;
    std::string text = colourWords(reading.marking) + (listed.reversed ? " (reversed)" : "") + ": "
        + decimalText(reading.marked.ohms) + " ohm, ";
    if (reading.marked.toleranceBasisPoints)
        text += percentText(*reading.marked.toleranceBasisPoints) + " %"
            + (reading.range ? " (" + rangeText(*reading.range) + ")" : "") + ", "
            + (reading.series ? std::string(reading.series->series.name) : "no series");
    else
        text += "no tolerance";
    if (reading.marked.ppmPerKelvin)
        text += ", " + plainNumber(*reading.marked.ppmPerKelvin) + " ppm/K";
    return text;
}

// A printed code's tolerance: the one printed, or the one assumed for its kind and why.
std::string codeToleranceText(const CodeReading &reading)
{
    if (reading.printed.toleranceBasisPoints)
        return percentText(*reading.printed.toleranceBasisPoints) + " %";
    if (!reading.tolerance)
        return "none (a zero-ohm link)";
    const auto &printed = reading.printed;
    const std::string usualFor = printed.kind != CodeKind::LetterCode
        ? std::string(markings::kindName(printed.kind)) + "s"
        : std::string(printed.figures >= 3 ? "letter codes of three figures or more"
                                           : "letter codes of two figures or fewer");
    return "not printed; " + percentText(*reading.tolerance) + " % assumed below, as usual for " + usualFor;
}

std::string codeSeriesText(const CodeReading &reading)
{
    if (!reading.series)
        return reading.printed.ohms.significand == 0 ? "none (a zero-ohm link)"
                                                     : "none (no series for this value)";
    const std::string name = std::string(reading.series->series.name)
        + (reading.printed.toleranceBasisPoints ? "" : " (as for " + percentText(*reading.tolerance) + " %)");
    return name + ": " + seriesVerdict(*reading.series);
}

std::string valueColoursText(const ValueColours &bands, std::size_t count, const std::string &tolerance)
{
    if (const auto *why = std::get_if<std::string>(&bands))
        return "none: " + *why;
    const Marking &marking = std::get<Marking>(bands);
    std::string text = colourWords(marking);
    if (count == 5 && !marking.back())
        text += " (band 5 has no colour for " + tolerance + ")";
    return text;
}

std::string ambiguityText(std::string_view word, std::span<const CodeReading> readings)
{
    std::string text = std::string(word) + " reads " + std::to_string(readings.size()) + " ways:";
    for (std::size_t i = 0; i < readings.size(); ++i)
        text += (i ? " or " : " ") + decimalText(readings[i].printed.ohms) + " ohm ("
            + std::string(markings::kindName(readings[i].printed.kind)) + ")";
    return text;
}

class TextOutput final : public Output {
public:
    explicit TextOutput(std::ostream &out) : out_(out) { }

    void reading(const Reading &reading, const Reversal &reversal, bool fromOtherEnd) override
    {
        if (fromOtherEnd)
            field("read", "from the other end: " + colourWords(reading.marking));
        if (reading.window) {
            field("value", "\"" + reading.window->value + "\"");
            field("unit", "\"" + reading.window->unit + "\"");
        }
        field("tolerance", readingToleranceText(reading));
        if (!reading.complete) {
            field("reading",
                "incomplete: " + unpickedBands(reading.marking)
                    + " not picked, so there is no value, range, letter code or series");
        } else {
            field("ohms", decimalText(reading.marked.ohms));
            if (reading.range)
                field("range", rangeText(*reading.range));
            field("iec", iec(reading));
            field("series", readingSeriesText(reading));
        }
        if (reading.marked.ppmPerKelvin)
            field("tempco", plainNumber(*reading.marked.ppmPerKelvin) + " ppm/K");
        if (!reversal.reading) {
            field("reversed", "not a valid reading: " + reversal.whyNot);
            return;
        }
        field("reversed", reversedText(*reversal.reading));
        field("standard", standardText(reading, *reversal.reading));
    }

    void listing(const Listing &listing) override
    {
        std::string counts = std::to_string(listing.count) + " valid ("
            + std::to_string(listing.standardCount) + " standard)";
        if (listing.shown.size() < listing.count)
            counts += "; the first " + std::to_string(listing.shown.size())
                + " are listed, --all lists every one";
        field("readings", counts);
        for (const ListedReading &listed : listing.shown)
            field(listed.standard ? "standard" : "other", listedText(listed));
    }

    void marking(const Marking &marking) override { out_ << colourWords(marking) << "\n"; }

    void code(std::string_view word, std::span<const CodeReading> readings) override
    {
        if (readings.size() > 1)
            field("ambiguous", ambiguityText(word, readings));
        for (const CodeReading &reading : readings) {
            if (readings.size() > 1)
                out_ << "\n";
            codeReading(word, reading);
        }
    }

private:
    void field(std::string_view label, std::string_view value) { writeField(out_, label, value); }

    void codeReading(std::string_view word, const CodeReading &reading)
    {
        const std::string tolerance = reading.tolerance ? percentText(*reading.tolerance) + " %" : "";
        field("code", std::string(word) + ": " + std::string(markings::kindName(reading.printed.kind)));
        field("ohms", decimalText(reading.printed.ohms));
        field("tolerance", codeToleranceText(reading));
        if (reading.range)
            field("range", rangeText(*reading.range));
        field("iec", markings::letterCode(reading.printed.ohms, reading.printed.toleranceBasisPoints));
        field("series", codeSeriesText(reading));
        field("four-band", valueColoursText(reading.fourBands, 4, tolerance));
        field("five-band", valueColoursText(reading.fiveBands, 5, tolerance));
    }

    std::ostream &out_;
};

} // namespace

std::unique_ptr<Output> textOutput(std::ostream &out)
{
    return std::make_unique<TextOutput>(out);
}

} // namespace szinkod
