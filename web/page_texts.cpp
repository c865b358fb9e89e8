// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_texts.h"

namespace page {

// Builds the table afresh from `messages` on each call. make_page.cpp calls it once for the
// default language, keeping the attribute texts, and once per page language, keeping the content
// texts.
std::vector<OwnText> ownTexts(const i18n::Messages &messages)
{
    // These wrappers keep the table short. trc adds a context so that translators can tell apart
    // the three similar "e.g." placeholders.
    const auto tr = [&messages](std::string_view message) { return messages.tr(message); };
    const auto trc = [&messages](std::string_view context, std::string_view message) {
        return messages.trc(context, message);
    };
    // An entry whose attribute is empty is element content, which make_page.cpp wraps in one span
    // per page language. An entry that names an attribute, such as aria-label or placeholder, goes
    // into the HTML in the default language only.
    return {
        {"markingsTitle", {}, tr("Colour codes and printed codes")},
        {"languages", "aria-label", tr("Language")},
        {"markingsIntro", {},
            tr("Tap the colours of the bands, or type the colours or the code printed on the part. "
               "The page reads them exactly as szinkod does.")},
        {"pickTitle", {}, tr("Colours of the bands")},
        {"countsLegend", {}, tr("Number of bands")},
        {"pickHint", {},
            tr("If the colour of a band is uncertain, choose “?”, or mark the look-alike colours with "
               "“several colours”: the page lists every possible reading.")},
        {"typeTitle", {}, tr("Typed colours or code")},
        {"typedLabel", {}, tr("Colours from band 1, separated by spaces, or the printed code")},
        {"typedHint", {},
            tr("For example: yellow violet red gold, brown/red black black brown brown, 472, 01C, 4R7, "
               "4K7J")},
        {"typedRead", {}, tr("Read")},
        {"encodeTitle", {}, tr("The colours of a value")},
        {"encodeValueLabel", {}, tr("Value (ohm)")},
        {"encodeValue", "placeholder", trc("example of a value", "e.g. 4k7")},
        {"encodeToleranceLabel", {}, tr("Tolerance (%)")},
        {"encodeTolerance", "placeholder", trc("example of a tolerance", "e.g. 1")},
        {"encodeTempcoLabel", {}, tr("Temperature coefficient (ppm/K)")},
        {"encodeTempco", "placeholder", trc("example of a temperature coefficient", "e.g. 25")},
        {"encodeBandsLabel", {}, tr("Number of bands")},
        {"encodeSubmit", {}, tr("Colours")},
        {"skipLink", {}, tr("Skip to the colour codes")},
    };
}

// make_page.cpp writes only the default language's version of this note into the page.
std::string_view noScriptNote(const i18n::Messages &messages)
{
    return messages.tr(
        "Reading the colours needs JavaScript and WebAssembly, which this browser does not run "
        "here: only the window is shown, and its buttons do nothing.");
}

} // namespace page
