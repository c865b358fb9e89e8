// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include "json.h"

#include "markings/colours.h"

#include <vector>

namespace szinkod {

using markings::decimalText;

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

std::string rangeJson(const std::optional<markings::ToleranceRange> &range)
{
    if (!range)
        return std::string(jsonNull);
    return JsonObject()
        .add("min", decimalText(range->minimum))
        .add("max", decimalText(range->maximum))
        .text();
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

std::string refusalJson(const markings::Refusal &refusal)
{
    JsonObject json;
    json.add("kind", jsonString(markings::kindKey(refusal.kind)));
    if (refusal.band != 0)
        json.add("band", std::to_string(refusal.band));
    if (markings::isMarkingColour(refusal.colour))
        json.add("colour", jsonString(markings::captionOf(refusal.colour)));
    return json.text();
}

} // namespace szinkod
