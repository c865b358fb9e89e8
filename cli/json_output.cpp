// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON writer: one object a run, as szinkod --help describes it. It is the same in every
// language: its reasons are in English, beside their kind.

#include "json.h"
#include "output.h"
#include "wording.h"

#include "markings/printedcode.h"
#include "wording/refusals.h"

#include <ostream>
#include <variant>

namespace szinkod {

namespace {

using markings::decimalText;
using markings::Reading;
using markings::WindowTexts;

JsonObject readingFields(const Reading &reading)
{
    const auto window = [&reading](std::string WindowTexts::*text) {
        return reading.window ? jsonString((*reading.window).*text) : std::string(jsonNull);
    };
    const auto ifComplete
        = [&reading](std::string text) { return reading.complete ? std::move(text) : std::string(jsonNull); };
    JsonObject json;
    json.add("colours", coloursJson(reading.marking))
        .add("complete", jsonBool(reading.complete))
        .add("value", window(&WindowTexts::value))
        .add("unit", window(&WindowTexts::unit))
        .add("tolerance", window(&WindowTexts::tolerance))
        .add("tolerancePercent", optionalNumber(reading.marked.toleranceBasisPoints, percentText))
        .add("ohms", ifComplete(decimalText(reading.marked.ohms)))
        .add("range", rangeJson(reading.range))
        .add("iec", ifComplete(jsonString(markings::letterCodeOf(reading))))
        .add("series", seriesJson(reading.series))
        .add("ppmPerKelvin", optionalNumber(reading.marked.ppmPerKelvin, plainNumber));
    return json;
}

std::string valueColoursJson(const markings::ValueColours &bands)
{
    const auto *marking = std::get_if<Marking>(&bands);
    return marking ? coloursJson(*marking) : std::string(jsonNull);
}

std::string codeReadingJson(const markings::CodeReading &reading)
{
    const auto &printed = reading.printed;
    return JsonObject()
        .add("kind", jsonString(markings::kindName(printed.kind)))
        .add("ohms", decimalText(printed.ohms))
        .add("tolerancePercent", optionalNumber(printed.toleranceBasisPoints, percentText))
        .add("usualTolerancePercent",
            optionalNumber(printed.toleranceBasisPoints ? std::nullopt : reading.tolerance, percentText))
        .add("range", rangeJson(reading.range))
        .add("iec", jsonString(markings::letterCode(printed.ohms, printed.toleranceBasisPoints)))
        .add("series", seriesJson(reading.series))
        .add("fourBands", valueColoursJson(reading.fourBands))
        .add("fiveBands", valueColoursJson(reading.fiveBands))
        .text();
}

class JsonOutput final : public Output {
public:
    explicit JsonOutput(std::ostream &out) : out_(out) { }

    void reading(const markings::SingleReading &single) override
    {
        const std::optional<Reading> &reversed = single.reversal.reading;
        const auto &whyNot = single.reversal.whyNot;
        // Every field of the reversed reading is there, null where there is no such reading.
        JsonObject other;
        other.add("valid", jsonBool(reversed.has_value()))
            .add("reason",
                whyNot ? jsonString(wording::refusalText(*whyNot, english_)) : std::string(jsonNull))
            .add("refusal", whyNot ? refusalJson(*whyNot) : std::string(jsonNull))
            .append(reversed ? readingFields(*reversed) : readingFields(single.reading).nulled());
        JsonObject json = readingFields(single.reading);
        json.add("fromOtherEnd", jsonBool(single.fromOtherEnd)).add("reversed", other.text());
        write(json);
    }

    void listing(const markings::Listing &listing) override
    {
        JsonObject()
            .add("bands", std::to_string(listing.bandCount))
            .add("count", std::to_string(listing.count))
            .add("standardCount", std::to_string(listing.standardCount))
            .add("listed", std::to_string(listing.shown.size()))
            .writeWithArray(out_, "readings", listing.shown, [](const markings::ListedReading &listed) {
                JsonObject json = readingFields(listed.reading);
                json.add("reversed", jsonBool(listed.reversed)).add("standard", jsonBool(listed.standard));
                return json.text();
            });
        out_ << "\n";
    }

    void marking(const Marking &marking) override
    {
        write(JsonObject().add("colours", coloursJson(marking)));
    }

    void code(std::string_view word, std::span<const markings::CodeReading> readings) override
    {
        std::vector<std::string> each;
        for (const markings::CodeReading &reading : readings)
            each.push_back(codeReadingJson(reading));
        write(JsonObject()
                  .add("code", jsonString(word))
                  .add("ambiguous", jsonBool(readings.size() > 1))
                  .add("readings", jsonArray(each)));
    }

private:
    void write(const JsonObject &json) { out_ << json.text() << "\n"; }

    std::ostream &out_;
    const i18n::Messages english_{i18n::Language::English};
};

} // namespace

std::unique_ptr<Output> jsonOutput(std::ostream &out)
{
    return std::make_unique<JsonOutput>(out);
}

} // namespace szinkod
