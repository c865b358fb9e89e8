// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/encoding.h"

#include "markings/exactvalue.h"
#include "markings/fullcode.h"
#include "markings/text.h"

#include <algorithm>
#include <string>

namespace markings {

namespace {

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
    const auto number = text.size() <= longestPpm ? numberOfDigits(text) : std::nullopt;
    if (!number)
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

Refusal aboutWord(RefusalKind kind, std::string_view word)
{
    Refusal refusal{kind};
    refusal.word = std::string(word);
    return refusal;
}

bool has(const std::vector<std::int32_t> &codes, std::int32_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

std::vector<std::int32_t> codesOffered(std::size_t bandCount, Role role)
{
    const auto roles = rolesOf(bandCount);
    const auto place = std::find(roles.begin(), roles.end(), role);
    if (place == roles.end())
        return role == Role::Tolerance ? std::vector{noToleranceBandBasisPoints}
                                       : std::vector<std::int32_t>{};
    const auto band = colourcode::bandAt(static_cast<std::size_t>(place - roles.begin()));
    std::vector<std::int32_t> codes;
    for (const auto colour : offeredColours(bandCount, band)) {
        const auto &code = fullCodeOf(colour);
        codes.push_back(role == Role::Tolerance ? code.toleranceBasisPoints : code.ppmPerKelvin);
    }
    return codes;
}

std::variant<Marking, Refusal> encodeTyped(const EncodingRequest &request)
{
    const std::size_t bandCount = request.bandCount;
    const std::string_view word = trimmedSpaces(request.value);
    if (word.starts_with('-') && parseValue(word.substr(1)))
        return aboutWord(RefusalKind::NegativeValue, request.value);
    const auto value = parseValue(word);
    if (!value)
        return aboutWord(RefusalKind::NotAValue, request.value);
    if (value->significand == 0) {
        if (request.tolerance || request.tempco)
            return Refusal{RefusalKind::ZeroOhmNoTolerance};
        return Marking{Black};
    }

    std::optional<std::int32_t> tolerance;
    if (request.tolerance) {
        const auto offered = codesOffered(bandCount, Role::Tolerance);
        tolerance = parseTolerance(*request.tolerance);
        if (!tolerance || !has(offered, *tolerance)) {
            Refusal why = aboutWord(RefusalKind::ToleranceNotMarked, *request.tolerance);
            why.codes = offered;
            return why;
        }
    }
    std::optional<std::int32_t> ppm;
    if (request.tempco) {
        const auto offered = codesOffered(bandCount, Role::TemperatureCoefficient);
        ppm = parsePpm(trimmedSpaces(*request.tempco));
        if (!ppm || !has(offered, *ppm)) {
            Refusal why = aboutWord(RefusalKind::TempcoNotMarked, *request.tempco);
            why.codes = offered;
            return why;
        }
    }
    const auto roles = rolesOf(bandCount);
    const auto needs
        = [&roles](Role role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); };
    // Five bands leave the tolerance band unpicked, as the window may.
    if (!tolerance && needs(Role::Tolerance) && bandCount != colourcode::windowBandCount) {
        Refusal why{RefusalKind::ToleranceMissing};
        why.count = bandCount;
        return why;
    }
    if (!ppm && needs(Role::TemperatureCoefficient))
        return Refusal{RefusalKind::TempcoMissing};
    return encode(*value, bandCount, tolerance, ppm);
}

} // namespace markings
