// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/refusal.h"

#include "markings/marking.h"

namespace markings {

// Gives each refusal kind a fixed camelCase key; a value outside the listed kinds gets an empty
// key.
std::string_view kindKey(RefusalKind kind)
{
    switch (kind) {
    case RefusalKind::BandCount:
        return "bandCount";
    case RefusalKind::NotAColour:
        return "notAColour";
    case RefusalKind::UnpickedNotAllowed:
        return "unpickedNotAllowed";
    case RefusalKind::ColourNotOffered:
        return "colourNotOffered";
    case RefusalKind::NoValidReading:
        return "noValidReading";
    case RefusalKind::NotACode:
        return "notACode";
    case RefusalKind::ReversedUnpicked:
        return "reversedUnpicked";
    case RefusalKind::ReversedColourNotOffered:
        return "reversedColourNotOffered";
    case RefusalKind::NegativeValue:
        return "negativeValue";
    case RefusalKind::NotAValue:
        return "notAValue";
    case RefusalKind::ToleranceNotMarked:
        return "toleranceNotMarked";
    case RefusalKind::TempcoNotMarked:
        return "tempcoNotMarked";
    case RefusalKind::ToleranceMissing:
        return "toleranceMissing";
    case RefusalKind::TempcoMissing:
        return "tempcoMissing";
    case RefusalKind::ZeroOhmNoTolerance:
        return "zeroOhmNoTolerance";
    case RefusalKind::MultiplierNotMarked:
        return "multiplierNotMarked";
    case RefusalKind::TooManyFigures:
        return "tooManyFigures";
    case RefusalKind::ToleranceNoColour:
        return "toleranceNoColour";
    case RefusalKind::TempcoNoColour:
        return "tempcoNoColour";
    case RefusalKind::ZeroOhmNoBands:
        return "zeroOhmNoBands";
    }
    return {};
}

// Fills in the band count, the band's number, the colours offered in that band and whether it may
// be left unpicked, so a refusal about one band carries what is needed to explain it; callers add
// the colour or word themselves.
Refusal bandRefusal(RefusalKind kind, std::size_t bandCount, Band band)
{
    Refusal refusal{kind};
    refusal.count = bandCount;
    refusal.band = colourcode::numberOf(band);
    refusal.offered = offeredColours(bandCount, band);
    refusal.unpickedAllowed = readByWindow(bandCount, band);
    return refusal;
}

} // namespace markings
