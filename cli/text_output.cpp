// SPDX-License-Identifier: GPL-3.0-or-later
// The text writer: a line a field, as szinkod --help describes it, in the user's language.

#include "fieldlines.h"
#include "output.h"

#include "wording/codes.h"
#include "wording/refusals.h"
#include "wording/values.h"

#include <ostream>
#include <variant>

namespace szinkod {

namespace {

using i18n::format;
using markings::CodeReading;
using markings::Reading;
using wording::colourWords;

class TextOutput final : public Output {
public:
    TextOutput(std::ostream &out, const i18n::Messages &messages)
        : out_(out), messages_(messages), lines_(out, messages)
    {
    }

    void reading(const markings::SingleReading &single) override
    {
        const Reading &reading = single.reading;
        if (reading.zeroOhmLink()) {
            zeroOhmLink();
            return;
        }
        if (single.fromOtherEnd)
            field(Field::Read, format(tr("from the other end: %s"), {colourWords(reading.marking)}));
        if (reading.window) {
            field(Field::Value, "\"" + reading.window->value + "\"");
            field(Field::Unit, "\"" + reading.window->unit + "\"");
        }
        field(Field::Tolerance, toleranceText(reading));
        if (reading.beyondWindow != 0)
            field(Field::Window, beyondWindowText(reading));
        if (!reading.complete) {
            field(Field::Reading,
                format(tr("incomplete: %s not picked, so there is no value, range, letter code or series"),
                    {unpickedBands(reading.marking)}));
        } else {
            field(Field::Ohms, ohms(reading.marked.ohms));
            if (reading.range)
                field(Field::Range, range(*reading.range));
            field(Field::Iec, markings::letterCodeOf(reading));
            field(Field::Series, seriesText(reading));
        }
        if (reading.marked.ppmPerKelvin)
            field(Field::Tempco, ppm(*reading.marked.ppmPerKelvin));
        const auto &reversal = single.reversal;
        if (!reversal.reading) {
            field(Field::Reversed,
                format(tr("not a valid reading: %s"), {wording::refusalText(*reversal.whyNot, messages_)}));
            return;
        }
        field(Field::Reversed, reversedText(*reversal.reading));
        field(Field::Standard, standardText(reading, *reversal.reading));
    }

    void listing(const markings::Listing &listing) override
    {
        const std::string count = std::to_string(listing.count);
        const std::string standard = std::to_string(listing.standardCount);
        field(Field::Readings,
            listing.shown.size() < listing.count
                ? format(tr("%1$s valid (%2$s standard); the first %3$s are listed, --all lists every one"),
                    {count, standard, std::to_string(listing.shown.size())})
                : format(tr("%1$s valid (%2$s standard)"), {count, standard}));
        for (const markings::ListedReading &listed : listing.shown)
            field(listed.standard ? Field::Standard : Field::Other, listedText(listed));
    }

    void marking(const Marking &marking) override { out_ << colourWords(marking) << "\n"; }

    void code(std::string_view word, std::span<const CodeReading> readings) override
    {
        if (readings.size() > 1)
            field(Field::Ambiguous, ambiguityText(word, readings));
        for (const CodeReading &reading : readings) {
            if (readings.size() > 1)
                out_ << "\n";
            codeReading(word, reading);
        }
    }

private:
    std::string_view tr(std::string_view message) const { return messages_.tr(message); }
    void field(Field label, std::string_view value) const { lines_.write(label, value); }
    std::string_view label(Field field) const { return lines_.label(field); }

    std::string ohms(markings::ExactValue value) const { return wording::ohmsNumber(value, messages_); }
    std::string percent(std::int32_t basisPoints) const
    {
        return wording::percentText(basisPoints, messages_);
    }
    std::string range(const markings::ToleranceRange &range) const
    {
        return wording::rangeText(range, messages_);
    }
    std::string ppm(std::int32_t ppmPerKelvin) const { return wording::ppmText(ppmPerKelvin, messages_); }

    void zeroOhmLink() const
    {
        field(Field::Reading, tr("a zero-ohm link: one black band"));
        field(Field::Ohms, ohms({}));
        field(Field::Tolerance, tr("none (a zero-ohm link)"));
        field(Field::Iec, markings::letterCode({}, std::nullopt));
        field(Field::Series, tr("none (a zero-ohm link)"));
    }

    // A reading's tolerance: the window's tolerance box, quoted, where the window shows the
    // picks, and the percentage where it does not.
    std::string toleranceText(const Reading &reading) const
    {
        if (reading.window)
            return "\"" + reading.window->tolerance + "\"";
        if (!reading.marked.toleranceBasisPoints)
            return std::string(tr("none (band 5 not picked)"));
        return percent(*reading.marked.toleranceBasisPoints);
    }

    std::string beyondWindowText(const Reading &reading) const
    {
        const auto colour = *reading.marking[static_cast<std::size_t>(reading.beyondWindow - 1)];
        return format(tr("the window cannot show it: its grid has no %1$s in band %2$s"),
            {std::string(markings::captionOf(colour)), std::to_string(reading.beyondWindow)});
    }

    // The bands left unpicked: "band 4", "bands 1, 5".
    std::string unpickedBands(const Marking &marking) const
    {
        std::string numbers;
        unsigned long count = 0;
        for (std::size_t i = 0; i < marking.size(); ++i)
            if (!marking[i])
                numbers += (count++ ? ", " : "") + std::to_string(i + 1);
        return format(messages_.trn("band %s", "bands %s", count), {numbers});
    }

    std::string seriesText(const Reading &reading) const
    {
        if (!reading.series)
            return std::string(
                reading.marked.toleranceBasisPoints ? tr("none (no value)") : tr("none (no tolerance band)"));
        return wording::seriesText(*reading.series, messages_);
    }

    // The reading from the other end on one line, its facts labelled as the lines are.
    std::string reversedText(const Reading &reversed) const
    {
        std::string text = colourWords(reversed.marking) + ": ";
        if (reversed.window)
            text += "\"" + reversed.window->value + "\" \"" + reversed.window->unit + "\" "
                + toleranceText(reversed);
        else
            text += std::string(label(Field::Tolerance)) + " " + toleranceText(reversed);
        text += ", " + std::string(label(Field::Ohms)) + " " + ohms(reversed.marked.ohms);
        if (reversed.range)
            text += ", " + std::string(label(Field::Range)) + " " + range(*reversed.range);
        text += ", " + std::string(label(Field::Series)) + " " + seriesText(reversed);
        if (reversed.marked.ppmPerKelvin)
            text += ", " + std::string(label(Field::Tempco)) + " " + ppm(*reversed.marked.ppmPerKelvin);
        return text;
    }

    std::string standardText(const Reading &reading, const Reading &reversed) const
    {
        const bool forward = reading.standard(), backward = reversed.standard();
        return std::string(forward && backward ? tr("both readings")
                : forward                      ? tr("this reading")
                : backward                     ? tr("the reversed reading")
                                               : tr("neither reading"));
    }

    std::string listedText(const markings::ListedReading &listed) const
    {
        const Reading &reading = listed.reading;
        const std::string colours = colourWords(reading.marking);
        std::string text = format(listed.reversed ? tr("%1$s (reversed): %2$s ohm") : tr("%1$s: %2$s ohm"),
            {colours, ohms(reading.marked.ohms)});
        if (reading.marked.toleranceBasisPoints) {
            text += ", " + percent(*reading.marked.toleranceBasisPoints);
            if (reading.range)
                text += " (" + range(*reading.range) + ")";
            text += ", "
                + (reading.series ? std::string(reading.series->series.name) : std::string(tr("no series")));
        } else {
            text += ", " + std::string(tr("no tolerance"));
        }
        if (reading.marked.ppmPerKelvin)
            text += ", " + ppm(*reading.marked.ppmPerKelvin);
        return text;
    }

    std::string ambiguityText(std::string_view word, std::span<const CodeReading> readings) const
    {
        std::string each;
        for (std::size_t i = 0; i < readings.size(); ++i)
            each += (i ? std::string(tr(" or ")) : std::string())
                + format(tr("%1$s ohm (%2$s)"),
                    {ohms(readings[i].printed.ohms),
                        wording::codeKindText(readings[i].printed.kind, messages_)});
        return format(tr("%1$s reads %2$s ways: %3$s"), {word, std::to_string(readings.size()), each});
    }

    void codeReading(std::string_view word, const CodeReading &reading) const
    {
        field(Field::Code,
            format(tr("%1$s: %2$s"), {word, wording::codeKindText(reading.printed.kind, messages_)}));
        field(Field::Ohms, ohms(reading.printed.ohms));
        field(Field::Tolerance, wording::codeToleranceText(reading, messages_));
        if (reading.range)
            field(Field::Range, range(*reading.range));
        field(Field::Iec, markings::letterCode(reading.printed.ohms, reading.printed.toleranceBasisPoints));
        field(Field::Series, wording::codeSeriesText(reading, messages_));
        field(Field::FourBand, wording::valueColoursText(reading.fourBands, 4, reading.tolerance, messages_));
        field(Field::FiveBand, wording::valueColoursText(reading.fiveBands, 5, reading.tolerance, messages_));
    }

    std::ostream &out_;
    const i18n::Messages &messages_;
    FieldLines lines_;
};

} // namespace

std::unique_ptr<Output> textOutput(std::ostream &out, const i18n::Messages &messages)
{
    return std::make_unique<TextOutput>(out, messages);
}

} // namespace szinkod
