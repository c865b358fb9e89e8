#include "command.h"

#include "colourcode/evaluation.h"
#include "colourcode/exactvalue.h"
#include "colourcode/names.h"
#include "colourcode/palette.h"
#include "colourcode/selection.h"

#include <array>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace szinkod {

namespace {

using colourcode::Band;
using colourcode::Box;

constexpr std::string_view help = R"(szinkod - ötsávos ellenállás-színkód / five-band resistor colour code

Usage:
  szinkod [--json] BAND1 BAND2 BAND3 BAND4 BAND5
      Decode: each band is a colour or - for a band not picked. Prints the value, unit and
      tolerance texts exactly as the window shows them after the same picks and OK, the
      value in ohms, whether it is a standard value of the series the tolerance calls for
      (1 % E96, 2 % E48, 0.5/0.25/0.1 % E192), the reading from the other end, and the
      IEC 60062 letter code.
  szinkod [--json] --encode VALUE [TOLERANCE]
      Encode: the five colours that mark VALUE (4.7k, 4K7, 4700, 0.1, 2.2M, R47) with three
      digits and a multiplier, and TOLERANCE in percent (1, 2, 0.5, 0.25, 0.1).
  szinkod --help | --version

Colours: the window's captions in any case, with or without accents (Vörös, voros), or
English names: black brown red orange yellow green blue violet grey/gray white gold silver.
Band 1 takes Barna..Fehér, bands 2 and 3 Fekete..Fehér, band 4 every colour, band 5
Barna, Vörös, Zöld, Kék, Ibolya.

Exit status: 0 on success, 2 for bad input (one line on standard error).
)";

std::string_view caption(int row)
{
    return colourcode::palette[static_cast<std::size_t>(row)].caption;
}

std::string offeredList(Band band)
{
    std::string list;
    for (int row = 0; row < colourcode::rowCount; ++row)
        if (colourcode::isOffered(band, row))
            list += (list.empty() ? "" : ", ") + std::string(caption(row));
    return list;
}

std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[(c >> 4) & 0xf];
            quoted += hex[c & 0xf];
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

// The window's eight boxes, empty at start, as the core writes them.
struct Boxes final : colourcode::BoxWriter {
    std::array<std::string, colourcode::boxCount> texts;
    void setBoxText(Box box, std::string_view text) override
    {
        texts[static_cast<std::size_t>(box) - 1] = std::string(text);
    }
    const std::string &text(Box box) const { return texts[static_cast<std::size_t>(box) - 1]; }
};

using Picks = std::array<int, 5>; // rows, or colourcode::noRow

// What the window shows after these picks and OK, and what follows from it.
struct Reading {
    std::string value, unit, tolerance;
    colourcode::ExactValue ohms;
    std::int32_t toleranceCode;
    std::optional<colourcode::SeriesCheck> series;
};

Reading read(const Picks &picks)
{
    colourcode::SelectionState state;
    Boxes boxes;
    std::int32_t unitIndex = 0;
    for (int band = 1; band <= 5; ++band)
        if (picks[static_cast<std::size_t>(band - 1)] != colourcode::noRow)
            colourcode::pick(
                state, boxes, static_cast<Band>(band), picks[static_cast<std::size_t>(band - 1)]);
    colourcode::evaluate(state, unitIndex, boxes);
    const auto ohms = colourcode::selectedValue(state);
    return {boxes.text(Box::Value), boxes.text(Box::Unit), boxes.text(Box::Tolerance), ohms,
        state.ToleranceIndex, colourcode::checkSeries(ohms, state.ToleranceIndex)};
}

std::string colourWords(const Picks &picks)
{
    std::string words;
    for (std::size_t i = 0; i < picks.size(); ++i)
        words += (i ? " " : "") + std::string(picks[i] == colourcode::noRow ? "-" : caption(picks[i]));
    return words;
}

// A JSON array of the captions, with null for a band not picked.
std::string coloursJson(const Picks &picks)
{
    std::string json = "[";
    for (std::size_t i = 0; i < picks.size(); ++i)
        json += (i ? "," : "") + (picks[i] == colourcode::noRow ? "null" : jsonString(caption(picks[i])));
    return json + "]";
}

// The same resistor read from its other end, where every colour is offered in its new band.
struct Reversal {
    std::optional<Picks> picks;
    std::string whyNot;
};

Reversal reverse(const Picks &picks)
{
    Picks reversed{};
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (picks[i] == colourcode::noRow)
            return {std::nullopt, "a band is not picked"};
        reversed[picks.size() - 1 - i] = picks[i];
    }
    for (int band = 1; band <= 5; ++band)
        if (!colourcode::isOffered(static_cast<Band>(band), reversed[static_cast<std::size_t>(band - 1)]))
            return {std::nullopt,
                std::string(caption(reversed[static_cast<std::size_t>(band - 1)]))
                    + " is not offered in band " + std::to_string(band)};
    return {reversed, {}};
}

std::string seriesText(const Reading &reading)
{
    if (!reading.series)
        return reading.toleranceCode == 0 ? "none (no tolerance band)" : "none (no value)";
    const auto &check = *reading.series;
    if (check.standard)
        return std::string(check.series.name) + ": standard value";
    return std::string(check.series.name) + ": not a standard value; nearest "
        + colourcode::decimalText(check.below) + " and " + colourcode::decimalText(check.above);
}

std::string seriesJson(const Reading &reading)
{
    if (!reading.series)
        return "null";
    const auto &check = *reading.series;
    std::string json = "{\"name\":" + jsonString(check.series.name)
        + ",\"standard\":" + (check.standard ? "true" : "false");
    if (!check.standard)
        json += ",\"below\":" + colourcode::decimalText(check.below)
            + ",\"above\":" + colourcode::decimalText(check.above);
    return json + "}";
}

bool isStandard(const Reading &reading)
{
    return reading.series && reading.series->standard;
}

std::string readingJson(const Reading &reading)
{
    return "\"value\":" + jsonString(reading.value) + ",\"unit\":" + jsonString(reading.unit)
        + ",\"tolerance\":" + jsonString(reading.tolerance)
        + ",\"ohms\":" + colourcode::decimalText(reading.ohms)
        + ",\"iec\":" + jsonString(colourcode::letterCode(reading.ohms, reading.toleranceCode))
        + ",\"series\":" + seriesJson(reading);
}

void printDecode(const Picks &picks, bool json, std::ostream &out)
{
    const Reading reading = read(picks);
    const Reversal reversal = reverse(picks);
    std::optional<Reading> reversed;
    if (reversal.picks)
        reversed = read(*reversal.picks);

    if (json) {
        out << "{\"colours\":" << coloursJson(picks) << "," << readingJson(reading) << ",\"reversed\":";
        if (reversed)
            out << "{\"valid\":true,\"colours\":" << coloursJson(*reversal.picks) << ","
                << readingJson(*reversed) << "}";
        else
            out << "{\"valid\":false,\"reason\":" << jsonString(reversal.whyNot) << "}";
        out << "}\n";
        return;
    }

    out << "value      \"" << reading.value << "\"\n"
        << "unit       \"" << reading.unit << "\"\n"
        << "tolerance  \"" << reading.tolerance << "\"\n"
        << "ohms       " << colourcode::decimalText(reading.ohms) << "\n"
        << "iec        " << colourcode::letterCode(reading.ohms, reading.toleranceCode) << "\n"
        << "series     " << seriesText(reading) << "\n";
    if (!reversed) {
        out << "reversed   not a valid reading: " << reversal.whyNot << "\n";
        return;
    }
    out << "reversed   " << colourWords(*reversal.picks) << ": \"" << reversed->value << "\" \""
        << reversed->unit << "\" \"" << reversed->tolerance << "\", ohms "
        << colourcode::decimalText(reversed->ohms) << ", series " << seriesText(*reversed) << "\n";
    const bool forward = isStandard(reading), backward = isStandard(*reversed);
    out << "standard   "
        << (forward && backward ? "both readings"
                   : forward    ? "this reading"
                   : backward   ? "the reversed reading"
                                : "neither reading")
        << "\n";
}

int fail(std::ostream &err, const std::string &message)
{
    err << "szinkod: " << message << "\n";
    return 2;
}

int decode(std::span<const std::string_view> words, bool json, std::ostream &out, std::ostream &err)
{
    if (words.size() != 5)
        return fail(err,
            "decoding takes 5 band words (a colour or - each), got " + std::to_string(words.size())
                + "; see --help");
    Picks picks{};
    for (int band = 1; band <= 5; ++band) {
        const std::string_view word = words[static_cast<std::size_t>(band - 1)];
        const auto bandName = "band " + std::to_string(band) + ": ";
        const auto accepts
            = "; band " + std::to_string(band) + " takes " + offeredList(static_cast<Band>(band)) + " or -";
        if (word == "-") {
            picks[static_cast<std::size_t>(band - 1)] = colourcode::noRow;
            continue;
        }
        const auto row = colourcode::rowOfColourName(word);
        if (!row)
            return fail(err, bandName + "'" + std::string(word) + "' is not a colour" + accepts);
        if (!colourcode::isOffered(static_cast<Band>(band), *row))
            return fail(err, bandName + std::string(caption(*row)) + " is not offered" + accepts);
        picks[static_cast<std::size_t>(band - 1)] = *row;
    }
    printDecode(picks, json, out);
    return 0;
}

int encode(std::span<const std::string_view> words, bool json, std::ostream &out, std::ostream &err)
{
    if (words.empty() || words.size() > 2)
        return fail(err, "--encode takes a value and optionally a tolerance in percent; see --help");
    const auto value = colourcode::parseValue(words[0]);
    if (!value)
        return fail(err,
            "'" + std::string(words[0]) + "' is not a value; write it like 4.7k, 4K7, 4700, 0.1 or 2.2M");
    std::optional<std::int32_t> tolerance;
    if (words.size() == 2) {
        tolerance = colourcode::parseTolerance(words[1]);
        if (!tolerance) {
            std::string known;
            for (const auto percent : colourcode::tolerancePercents)
                known += (known.empty() ? "" : ", ") + colourcode::decimalText(percent);
            return fail(err,
                "'" + std::string(words[1]) + "' is not a tolerance the bands mark; they mark " + known
                    + " %");
        }
    }
    const auto marking = colourcode::encode(*value, tolerance);
    if (const auto *why = std::get_if<std::string>(&marking))
        return fail(err, colourcode::decimalText(*value) + " ohm cannot be marked: " + *why);
    const auto &picks = std::get<colourcode::Marking>(marking);
    if (json)
        out << "{\"colours\":" << coloursJson(picks) << "}\n";
    else
        out << colourWords(picks) << "\n";
    return 0;
}

} // namespace

int run(std::span<const std::string_view> args, std::ostream &out, std::ostream &err)
{
    bool json = false;
    bool encoding = false;
    std::vector<std::string_view> words;
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << help;
            return 0;
        }
        if (arg == "--version") {
            out << "szinkod " SZINKOD_VERSION "\n";
            return 0;
        }
        if (arg == "--json")
            json = true;
        else if (arg == "--encode")
            encoding = true;
        else if (arg.size() > 1 && arg.substr(0, 2) == "--")
            return fail(err, "unknown option '" + std::string(arg) + "'; see --help");
        else
            words.push_back(arg);
    }
    return encoding ? encode(words, json, out, err) : decode(words, json, out, err);
}

} // namespace szinkod
