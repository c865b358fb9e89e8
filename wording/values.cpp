// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/values.h"

#include "markings/colours.h"

namespace wording {

using i18n::format;

// No messages are passed in, so the same captions appear in every language; bands are separated by
// one space and an empty band shows as "-".
std::string colourWords(const markings::Marking &marking)
{
    std::string words;
    for (std::size_t i = 0; i < marking.size(); ++i)
        words += (i ? " " : "") + (marking[i] ? std::string(markings::captionOf(*marking[i])) : "-");
    return words;
}

// decimalText writes the value exactly, and messages.number then changes it into the language's
// digits and decimal separator.
std::string ohmsNumber(markings::ExactValue value, const i18n::Messages &messages)
{
    return messages.number(markings::decimalText(value));
}

std::string percentNumber(std::int32_t basisPoints, const i18n::Messages &messages)
{
    // Basis points are hundredths of a percent, so the value is the integer times 10^-2: 25 gives
    // 0.25.
    return ohmsNumber(markings::ExactValue::of(basisPoints, -2), messages);
}

std::string rangeText(const markings::ToleranceRange &range, const i18n::Messages &messages)
{
    // TRANSLATORS: the lowest and the highest value a tolerance allows.
    return format(messages.tr("%1$s to %2$s"),
        {ohmsNumber(range.minimum, messages), ohmsNumber(range.maximum, messages)});
}

std::string seriesVerdict(const markings::SeriesCheck &check, const i18n::Messages &messages)
{
    if (check.standard)
        return std::string(messages.tr("standard value"));
    // below and above are the nearest series values on either side of the checked value.
    return format(messages.tr("not a standard value; nearest %1$s and %2$s"),
        {ohmsNumber(check.below, messages), ohmsNumber(check.above, messages)});
}

// The ", " separator is fixed and never translated, which suits words but not numbers with a
// decimal comma (see codesText); an empty span gives an empty string.
std::string listText(std::span<const std::string> items)
{
    std::string list;
    for (const std::string &item : items)
        list += (list.empty() ? "" : ", ") + item;
    return list;
}

} // namespace wording
