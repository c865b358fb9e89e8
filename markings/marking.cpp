// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/marking.h"

#include <algorithm>
#include <string>
#include <utility>

namespace markings {

namespace {

std::optional<std::int32_t> codeIn(std::int32_t ColourCode::*field, BandColour colour)
{
    if (!colour)
        return std::nullopt;
    const std::int32_t code = fullCodeOf(*colour).*field;
    return code == noCode ? std::nullopt : std::optional(code);
}

// The colour that the band offers with this code in `field`.
std::optional<ColourIndex> colourWithCode(
    std::size_t bandCount, Band band, std::int32_t ColourCode::*field, std::int32_t code)
{
    for (const ColourIndex colour : markingColours)
        if (offers(bandCount, band, colour) && codeIn(field, colour) == code)
            return colour;
    return std::nullopt;
}

} // namespace

colourcode::Picks windowPicks(std::span<const BandColour> marking)
{
    colourcode::Picks picks;
    std::copy_n(marking.begin(), std::min(marking.size(), picks.size()), picks.begin());
    return picks;
}

bool isComplete(std::span<const BandColour> marking)
{
    return std::find(marking.begin(), marking.end(), std::nullopt) == marking.end();
}

bool isValid(std::span<const BandColour> marking)
{
    const auto bands = bandsOf(marking.size());
    if (bands.empty())
        return false;
    for (const Band band : bands) {
        const BandColour colour = marking[colourcode::indexOf(band)];
        if (colour ? !offers(marking.size(), band, *colour) : !readByWindow(marking.size(), band))
            return false;
    }
    return true;
}

MarkedValue readMarking(std::span<const BandColour> marking)
{
    const auto colourIn = [&marking](Band band) { return marking[colourcode::indexOf(band)]; };
    if (marking.size() >= colourcode::windowBandCount) {
        // Unpicked digits are closed up, no digit at all reads 0.
        std::string digits;
        for (const Band band : {Band::FirstDigit, Band::SecondDigit, Band::ThirdDigit})
            if (const auto colour = colourIn(band))
                digits += static_cast<char>('0' + *digitOf(*colour));
        const auto multiplier = colourIn(Band::Multiplier);
        const int exponent
            = multiplier ? multiplierExponentOf(*multiplier) : -colourcode::multiplierCodeOffset;
        return {ExactValue::of(numberOfDigits(digits).value_or(0), exponent),
            codeIn(&ColourCode::toleranceBasisPoints, colourIn(Band::Tolerance)),
            marking.size() == 6 ? codeIn(&ColourCode::ppmPerKelvin, colourIn(colourcode::bandAt(5)))
                                : std::nullopt};
    }
    // Two digits and a multiplier, then the tolerance of four bands.
    const auto colourAt = [&colourIn](std::size_t index) { return *colourIn(colourcode::bandAt(index)); };
    return {
        ExactValue::of(*digitOf(colourAt(0)) * 10 + *digitOf(colourAt(1)), multiplierExponentOf(colourAt(2))),
        marking.size() == 4 ? codeIn(&ColourCode::toleranceBasisPoints, colourIn(colourcode::bandAt(3)))
                            : std::optional(noToleranceBandBasisPoints),
        std::nullopt};
}

int firstBandBeyondWindow(std::span<const BandColour> marking)
{
    if (marking.size() < colourcode::windowBandCount)
        return 0;
    for (const Band band : colourcode::windowBands) {
        const BandColour colour = marking[colourcode::indexOf(band)];
        if (colour && !windowShows(marking.size(), band, *colour))
            return colourcode::numberOf(band);
    }
    return 0;
}

namespace {

// The multiplier colour of 10^exponent that the band offers, or why there is none.
std::variant<ColourIndex, Refusal> multiplierFor(
    ExactValue value, std::size_t bandCount, Band band, int exponent)
{
    std::optional<ColourIndex> multiplier;
    int lowest = 0, highest = 0;
    for (const ColourIndex colour : offeredColours(bandCount, band)) {
        const int power = multiplierExponentOf(colour);
        lowest = std::min(lowest, power);
        highest = std::max(highest, power);
        if (power == exponent)
            multiplier = colour;
    }
    if (!multiplier) {
        Refusal why{RefusalKind::MultiplierNotMarked};
        why.value = value;
        why.exponent = exponent;
        why.lowest = lowest;
        why.highest = highest;
        return why;
    }
    return *multiplier;
}

// Appends the bands after the multiplier: the tolerance and the temperature coefficient, a
// window band left unpicked where none is given; nullopt, or why a band has no colour.
std::optional<Refusal> appendCodeBands(Marking &marking, ExactValue value, std::size_t bandCount,
    std::optional<std::int32_t> toleranceBasisPoints, std::optional<std::int32_t> ppmPerKelvin)
{
    const auto roles = rolesOf(bandCount);
    for (const Band band : bandsOf(bandCount).subspan(marking.size())) {
        const bool tolerance = roles[colourcode::indexOf(band)] == Role::Tolerance;
        const auto wanted = tolerance ? toleranceBasisPoints : ppmPerKelvin;
        if (!wanted && readByWindow(bandCount, band)) {
            marking.emplace_back(std::nullopt);
            continue;
        }
        const auto colour = wanted
            ? colourWithCode(bandCount, band,
                tolerance ? &ColourCode::toleranceBasisPoints : &ColourCode::ppmPerKelvin, *wanted)
            : std::nullopt;
        if (!colour) {
            Refusal why{tolerance ? RefusalKind::ToleranceNoColour : RefusalKind::TempcoNoColour};
            why.value = value;
            return why;
        }
        marking.emplace_back(*colour);
    }
    return std::nullopt;
}

} // namespace

std::variant<Marking, Refusal> encode(ExactValue value, std::size_t bandCount,
    std::optional<std::int32_t> toleranceBasisPoints, std::optional<std::int32_t> ppmPerKelvin)
{
    const int figures = bandCount >= colourcode::windowBandCount ? 3 : 2;
    if (value.significand == 0)
        return Marking{Black};
    const auto digits = significantFigures(value, figures);
    if (!digits) {
        Refusal why{RefusalKind::TooManyFigures};
        why.value = value;
        why.digits = digitCount(value.significand);
        why.figures = figures;
        return why;
    }
    const auto [significand, exponent] = *digits;
    const auto multiplier
        = multiplierFor(value, bandCount, colourcode::bandAt(static_cast<std::size_t>(figures)), exponent);
    if (const auto *why = std::get_if<Refusal>(&multiplier))
        return *why;

    // Every digit 0..9 has a colour, and the first is 1..9 since the significand has no leading zero.
    Marking marking;
    for (const char digit : std::to_string(significand))
        marking.push_back(*colourcode::colourWith(&colourcode::Colour::digit, digit - '0'));
    marking.push_back(std::get<ColourIndex>(multiplier));

    if (auto why = appendCodeBands(marking, value, bandCount, toleranceBasisPoints, ppmPerKelvin))
        return *std::move(why);
    return marking;
}

std::vector<ColourIndex> offeredColours(std::size_t bandCount, Band band)
{
    std::vector<ColourIndex> colours;
    for (const ColourIndex colour : markingColours)
        if (offers(bandCount, band, colour))
            colours.push_back(colour);
    return colours;
}

} // namespace markings
