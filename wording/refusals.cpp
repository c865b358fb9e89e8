// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/refusals.h"

#include "markings/colours.h"
#include "wording/quoting.h"
#include "wording/values.h"

#include <string>
#include <vector>

namespace wording {

namespace {

using i18n::format;
using markings::Refusal;
using markings::RefusalKind;

// Copies the caption view into a std::string so it can go into a vector of strings or be used as a
// format argument.
std::string caption(markings::ColourIndex colour)
{
    return std::string(markings::captionOf(colour));
}

// What is wrong with a band, and what it takes instead.
std::string bandText(const Refusal &refusal, const std::string &message, const i18n::Messages &messages)
{
    // The offered colours keep their order from the refusal and are joined with listText's fixed
    // comma.
    std::vector<std::string> captions;
    for (const auto colour : refusal.offered)
        captions.push_back(caption(colour));
    std::string offered = listText(captions);
    // "-" is added last, after the joined colours, so it reads as one more choice.
    if (refusal.unpickedAllowed)
        // TRANSLATORS: the colours a band takes, or - for leaving it unpicked.
        offered = format(messages.tr("%s or -"), {offered});
    const std::string band = std::to_string(refusal.band);
    // The band number fills %1$s twice, so band 2 reads "band 2: <message>; band 2 takes A, B or
    // -".
    return format(messages.tr("band %1$s: %2$s; band %1$s takes %3$s"), {band, message, offered});
}

// Joins the refusal's codes with a translated separator, because a decimal comma inside the
// numbers would clash with a comma between them. With percent set, each code is treated as basis
// points; without it, each is printed as a plain integer. No codes give an empty string.
std::string codesText(const Refusal &refusal, const i18n::Messages &messages, bool percent)
{
    // TRANSLATORS: what separates the numbers of a list, which must differ from the language's
    // decimal separator ("1, 0,5" would be three numbers in Hungarian).
    const std::string separator(messages.trc("number list", ", "));
    std::string list;
    for (const auto code : refusal.codes)
        list += (list.empty() ? "" : separator)
            + (percent ? percentNumber(code, messages) : std::to_string(code));
    return list;
}

// These four kinds are the same ones that refusalText groups under one value-prefixed sentence, so
// keep the two lists matching.
bool isAboutMarking(RefusalKind kind)
{
    return kind == RefusalKind::MultiplierNotMarked || kind == RefusalKind::TooManyFigures
        || kind == RefusalKind::ToleranceNoColour || kind == RefusalKind::TempcoNoColour;
}

// Why a value has no marking.
std::string markingText(const Refusal &refusal, const i18n::Messages &messages)
{
    // The default branch catches TempcoNoColour; the only callers are unmarkedText, after
    // isAboutMarking, and refusalText's group of four, so no other kind reaches it.
    switch (refusal.kind) {
    case RefusalKind::MultiplierNotMarked:
        return format(messages.tr("needs a multiplier of 10^%1$s; the bands offer 10^%2$s to 10^%3$s"),
            {std::to_string(refusal.exponent), std::to_string(refusal.lowest),
                std::to_string(refusal.highest)});
    case RefusalKind::TooManyFigures:
        // A figures value of 3 picks the three-band wording and anything else the two-band
        // wording, while digits is the number of significant digits the value needs.
        return format(refusal.figures == 3 ? messages.tr("needs %s significant digits; the bands mark three")
                                           : messages.tr("needs %s significant digits; the bands mark two"),
            {std::to_string(refusal.digits)});
    case RefusalKind::ToleranceNoColour:
        return std::string(messages.tr("no colour marks that tolerance"));
    default:
        return std::string(messages.tr("no colour marks that temperature coefficient"));
    }
}

} // namespace

std::string unmarkedText(const Refusal &refusal, const i18n::Messages &messages)
{
    // For the four marking kinds, this drops the "<value> ohm cannot be marked:" prefix; every
    // other kind gets its full sentence.
    return isAboutMarking(refusal.kind) ? markingText(refusal, messages) : refusalText(refusal, messages);
}

std::string refusalText(const Refusal &refusal, const i18n::Messages &messages)
{
    switch (refusal.kind) {
    case RefusalKind::BandCount:
        return format(messages.tr("decoding takes 3 to 6 band words (a colour or - each), got %s"),
            {std::to_string(refusal.count)});
    case RefusalKind::NotAColour:
        // The user's word goes through quoted, which escapes control characters and shortens long
        // input before it is placed in the message.
        return bandText(
            refusal, format(messages.tr("%s is not a colour"), {quoted(refusal.word, messages)}), messages);
    case RefusalKind::UnpickedNotAllowed:
        return bandText(refusal,
            std::string(messages.tr("only bands 1 to 5 of five or six can be left unpicked (-)")), messages);
    case RefusalKind::ColourNotOffered:
        // A colour that is not offered is still a known colour, so it is shown by its caption
        // rather than quoted.
        return bandText(
            refusal, format(messages.tr("%s is not offered"), {caption(refusal.colour)}), messages);
    case RefusalKind::NoValidReading:
        return std::string(
            messages.tr("no reading of these colours is valid, as written or from the other end"));
    case RefusalKind::NotACode:
        return format(messages.tr("%s is neither a colour nor a printed code (like 472, 4702, 01C, 4R7 or "
                                  "4K7J); a marking takes 3 to 6 band words"),
            {quoted(refusal.word, messages)});
    case RefusalKind::ReversedUnpicked:
        return std::string(messages.tr("a band is not picked"));
    case RefusalKind::ReversedColourNotOffered:
        return format(messages.tr("%1$s is not offered in band %2$s"),
            {caption(refusal.colour), std::to_string(refusal.band)});
    case RefusalKind::NegativeValue:
        return format(
            messages.tr("%s is not a value: a value cannot be negative"), {quoted(refusal.word, messages)});
    case RefusalKind::NotAValue:
        return format(messages.tr("%s is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M"),
            {quoted(refusal.word, messages)});
    case RefusalKind::ToleranceNotMarked:
        // Tolerance codes are listed as percentages taken from basis points, while tempco codes
        // below are plain ppm numbers.
        return format(messages.tr("%1$s is not a tolerance the bands mark; they mark %2$s %%"),
            {quoted(refusal.word, messages), codesText(refusal, messages, true)});
    case RefusalKind::TempcoNotMarked:
        return format(
            messages.tr("%1$s is not a temperature coefficient the sixth band marks; it marks %2$s ppm/K"),
            {quoted(refusal.word, messages), codesText(refusal, messages, false)});
    case RefusalKind::ToleranceMissing:
        // trn chooses the singular or plural template from the count, and the same count then
        // fills the placeholder.
        return format(messages.trn("a marking of %s band needs a tolerance",
                          "a marking of %s bands needs a tolerance", refusal.count),
            {std::to_string(refusal.count)});
    case RefusalKind::TempcoMissing:
        return std::string(messages.tr("six bands need a temperature coefficient"));
    case RefusalKind::ZeroOhmNoTolerance:
        return std::string(
            messages.tr("a zero-ohm link is one black band, with no tolerance or temperature coefficient"));
    case RefusalKind::MultiplierNotMarked:
    case RefusalKind::TooManyFigures:
    case RefusalKind::ToleranceNoColour:
    case RefusalKind::TempcoNoColour:
        // The value is written out in the language's digits before the reason, for example "4700
        // ohm cannot be marked: needs ...".
        return format(messages.tr("%1$s ohm cannot be marked: %2$s"),
            {ohmsNumber(refusal.value, messages), markingText(refusal, messages)});
    case RefusalKind::ZeroOhmNoBands:
        return std::string(
            messages.tr("0 ohm has no colour marking; a zero-ohm link carries one black band"));
    }
    // Only reached for a kind value outside the enumerators, which gives an empty string.
    return {};
}

} // namespace wording
