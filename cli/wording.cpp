// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include "escaping.h"
#include "json.h"

#include "markings/colours.h"

#include <vector>

namespace szinkod {

using markings::decimalText;

std::string colourWords(const Marking &marking)
{
    std::string words;
    for (std::size_t i = 0; i < marking.size(); ++i)
        words += (i ? " " : "") + (marking[i] ? std::string(markings::captionOf(*marking[i])) : "-");
    return words;
}

std::string coloursJson(const Marking &marking)
{
    std::vector<std::string> captions;
    for (const markings::BandColour &colour : marking)
        captions.push_back(colour ? jsonString(markings::captionOf(*colour)) : std::string(jsonNull));
    return jsonArray(captions);
}

std::string plainNumber(std::int32_t number)
{
    return std::to_string(number);
}

std::string optionalNumber(std::optional<std::int32_t> number, std::string (*text)(std::int32_t))
{
    return number ? text(*number) : std::string(jsonNull);
}

std::string percentText(std::int32_t basisPoints)
{
    return decimalText(markings::ExactValue::of(basisPoints, -2));
}

std::string rangeText(const markings::ToleranceRange &range)
{
    return decimalText(range.minimum) + " to " + decimalText(range.maximum);
}

std::string rangeJson(const std::optional<markings::ToleranceRange> &range)
{
    if (!range)
        return std::string(jsonNull);
    return JsonObject()
        .add("min", decimalText(range->minimum))
        .add("max", decimalText(range->maximum))
        .text();
}

std::string seriesVerdict(const markings::SeriesCheck &check)
{
    if (check.standard)
        return "standard value";
    return "not a standard value; nearest " + decimalText(check.below) + " and " + decimalText(check.above);
}

std::string seriesJson(const std::optional<markings::SeriesCheck> &check)
{
    if (!check)
        return std::string(jsonNull);
    JsonObject json;
    json.add("name", jsonString(check->series.name)).add("standard", jsonBool(check->standard));
    if (!check->standard)
        json.add("below", decimalText(check->below)).add("above", decimalText(check->above));
    return json.text();
}

} // namespace szinkod
