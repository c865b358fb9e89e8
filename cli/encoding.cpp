// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoding.h"

#include "escaping.h"
#include "output.h"
#include "wording.h"

#include "markings/exactvalue.h"
#include "markings/fullcode.h"
#include "markings/marking.h"
#include "markings/text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace szinkod {

namespace {

using markings::Role;

// The tolerances or temperature coefficients that a marking's bands of this role offer.
std::vector<std::int32_t> codesOffered(std::size_t bandCount, Role role)
{
    const auto roles = markings::rolesOf(bandCount);
    const auto place = std::find(roles.begin(), roles.end(), role);
    if (place == roles.end())
        return role == Role::Tolerance ? std::vector{markings::noToleranceBandBasisPoints}
                                       : std::vector<std::int32_t>{};
    const auto band = colourcode::bandAt(static_cast<std::size_t>(place - roles.begin()));
    std::vector<std::int32_t> codes;
    for (const auto colour : markings::offeredColours(bandCount, band)) {
        const auto &code = markings::fullCodeOf(colour);
        codes.push_back(role == Role::Tolerance ? code.toleranceBasisPoints : code.ppmPerKelvin);
    }
    return codes;
}

std::string listOf(const std::vector<std::int32_t> &codes, std::string (*text)(std::int32_t))
{
    std::string list;
    for (const auto code : codes)
        list += (list.empty() ? "" : ", ") + text(code);
    return list;
}

// Temperature coefficients are read up to six digits, leading zeros included.
constexpr std::size_t longestPpm = 6;

// A temperature coefficient in ppm/K, its unit written or not (in this letter case only).
std::optional<std::int32_t> parsePpm(std::string_view text)
{
    for (const std::string_view unit : {"ppm/K", "ppm"})
        if (text.ends_with(unit)) {
            text.remove_suffix(unit.size());
            break;
        }
    const auto number = text.size() <= longestPpm ? markings::numberOfDigits(text) : std::nullopt;
    if (!number)
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

} // namespace

int encode(
    std::span<const std::string_view> words, const Options &options, std::ostream &out, std::ostream &err)
{
    const std::size_t bandCount = options.bands.value_or(5);
    const std::size_t needed = bandCount == 6 ? 3 : bandCount == 4 ? 2 : 1;
    const std::size_t allowed = bandCount == 6 ? 3 : 2;
    if (words.size() < needed || words.size() > allowed)
        return fail(err,
            bandCount == 6
                ? "--encode with six bands takes a value, a tolerance in percent and a temperature "
                  "coefficient in ppm/K; see --help"
                : bandCount == 4
                ? "--encode with four bands takes a value and a tolerance in percent; see --help"
                : "--encode takes a value and optionally a tolerance in percent; see --help");
    if (words[0].starts_with('-') && markings::parseValue(words[0].substr(1)))
        return fail(err, quoted(words[0]) + " is not a value: a value cannot be negative");
    const auto value = markings::parseValue(words[0]);
    if (!value)
        return fail(err, quoted(words[0]) + " is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M");

    std::optional<std::int32_t> tolerance;
    if (words.size() >= 2) {
        const auto offered = codesOffered(bandCount, Role::Tolerance);
        tolerance = markings::parseTolerance(words[1]);
        if (!tolerance || std::find(offered.begin(), offered.end(), *tolerance) == offered.end())
            return fail(err,
                quoted(words[1]) + " is not a tolerance the bands mark; they mark "
                    + listOf(offered, percentText) + " %");
    }
    std::optional<std::int32_t> ppm;
    if (words.size() == 3) {
        const auto offered = codesOffered(bandCount, Role::TemperatureCoefficient);
        ppm = parsePpm(words[2]);
        if (!ppm || std::find(offered.begin(), offered.end(), *ppm) == offered.end())
            return fail(err,
                quoted(words[2]) + " is not a temperature coefficient the sixth band marks; it marks "
                    + listOf(offered, plainNumber) + " ppm/K");
    }

    const auto marking = markings::encode(*value, bandCount, tolerance, ppm);
    if (const auto *why = std::get_if<std::string>(&marking))
        return fail(err, markings::decimalText(*value) + " ohm cannot be marked: " + *why);
    outputFor(options, out)->marking(std::get<markings::Marking>(marking));
    return 0;
}

} // namespace szinkod
