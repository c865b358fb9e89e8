// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/codes.h"

#include "wording/refusals.h"
#include "wording/values.h"

#include <variant>

namespace wording {

using i18n::format;
using markings::CodeKind;

// Turns basis points into a percentage with percentNumber, then puts it into the template, where
// %% stands for the sign: 25 basis points read "0.25 %", or "0,25 %" in a language with a decimal
// comma.
std::string percentText(std::int32_t basisPoints, const i18n::Messages &messages)
{
    return format(messages.tr("%s %%"), {percentNumber(basisPoints, messages)});
}

// std::to_string gives plain ASCII digits with no separator, which is enough for a whole number of
// ppm.
std::string ppmText(std::int32_t ppmPerKelvin, const i18n::Messages &messages)
{
    return format(messages.tr("%s ppm/K"), {std::to_string(ppmPerKelvin)});
}

std::string seriesText(const markings::SeriesCheck &check, const i18n::Messages &messages)
{
    // The series name comes first and the verdict after it, and the numbered placeholders let a
    // translation swap them.
    return format(messages.tr("%1$s: %2$s"), {check.series.name, seriesVerdict(check, messages)});
}

std::string_view codeKindText(CodeKind kind, const i18n::Messages &messages)
{
    switch (kind) {
    case CodeKind::ZeroOhmLink:
        return messages.tr("zero-ohm link");
    case CodeKind::ThreeDigit:
        return messages.tr("three-digit code");
    case CodeKind::FourDigit:
        return messages.tr("four-digit code");
    case CodeKind::Eia96:
        return messages.tr("EIA-96 code");
    case CodeKind::LetterCode:
        return messages.tr("letter code");
    }
    // Only reached for a kind value outside the enumerators, which gives an empty view.
    return {};
}

namespace {

// The codes a tolerance is assumed for, where the code prints none.
std::string_view usualForText(const markings::PrintedValue &printed, const i18n::Messages &messages)
{
    // The default branch covers letter codes and any other kind, and it picks its wording by how
    // many figures were printed, with three as the dividing line.
    switch (printed.kind) {
    case CodeKind::ThreeDigit:
        return messages.tr("three-digit codes");
    case CodeKind::FourDigit:
        return messages.tr("four-digit codes");
    case CodeKind::Eia96:
        return messages.tr("EIA-96 codes");
    default:
        return printed.figures >= 3 ? messages.tr("letter codes of three figures or more")
                                    : messages.tr("letter codes of two figures or fewer");
    }
}

} // namespace

// Three cases, checked in order: a printed tolerance wins; otherwise a reading with no tolerance
// at all is worded as a zero-ohm link; otherwise the tolerance was assumed, and the text names the
// kind of code it is usual for.
std::string codeToleranceText(const markings::CodeReading &reading, const i18n::Messages &messages)
{
    if (reading.printed.toleranceBasisPoints)
        return percentText(*reading.printed.toleranceBasisPoints, messages);
    if (!reading.tolerance)
        return std::string(messages.tr("none (a zero-ohm link)"));
    // For example, a three-digit code read with an assumed 25 basis points gives "not printed;
    // 0.25 % assumed below, as usual for three-digit codes".
    return format(messages.tr("not printed; %1$s assumed below, as usual for %2$s"),
        {percentText(*reading.tolerance, messages), usualForText(reading.printed, messages)});
}

std::string codeSeriesText(const markings::CodeReading &reading, const i18n::Messages &messages)
{
    // With no series check, a significand of 0 marks the value as a zero-ohm link; any other value
    // simply has no series.
    if (!reading.series)
        return std::string(reading.printed.ohms.significand == 0
                ? messages.tr("none (a zero-ohm link)")
                : messages.tr("none (no series for this value)"));
    // The plain series text is used where the tolerance was printed or where there is none; only
    // an assumed tolerance is named beside the series it chose.
    if (reading.printed.toleranceBasisPoints || !reading.tolerance)
        return seriesText(*reading.series, messages);
    return format(messages.tr("%1$s (as for %2$s): %3$s"),
        {reading.series->series.name, percentText(*reading.tolerance, messages),
            seriesVerdict(*reading.series, messages)});
}

std::string valueColoursText(const markings::ValueColours &bands, std::size_t count,
    std::optional<std::int32_t> tolerance, const i18n::Messages &messages)
{
    // The bands hold either a refusal or a marking; a refusal is worded with unmarkedText, so the
    // value is not repeated in the line.
    if (const auto *why = std::get_if<markings::Refusal>(&bands))
        return format(messages.tr("none: %s"), {unmarkedText(*why, messages)});
    const markings::Marking &marking = std::get<markings::Marking>(bands);
    const std::string colours = colourWords(marking);
    // Only at five bands does an empty last band mean that the tolerance has no colour there; the
    // tolerance is named if there is one, and otherwise the placeholder gets an empty string.
    if (count == 5 && !marking.back())
        return format(messages.tr("%1$s (band 5 has no colour for %2$s)"),
            {colours, tolerance ? percentText(*tolerance, messages) : std::string()});
    return colours;
}

} // namespace wording
