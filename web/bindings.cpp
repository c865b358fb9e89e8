// SPDX-License-Identifier: GPL-3.0-or-later
// The markings view's way into the core, through embind: the window's form table and identity
// as plain data (the page's first HTML is laid out from them at build time, and the tests hold
// it to them), and a Reader in one language, whose answers (presentation.h) are texts to show
// and colours to draw. Nothing of the reading or its wording is done again in JavaScript. The
// window's state has a module of its own (window_core.cpp). web/site/bindings.d.ts declares
// what the page uses of this one.

#include "FormDescription.h"
#include "i18n/language.h"
#include "identity.h"
#include "markings/colours.h"
#include "markings/fullcode.h"
#include "page_texts.h"
#include "presentation.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using emscripten::val;

// Copies the view into an owned std::string, because embind converts a std::string to a JavaScript
// string and a view need not end in a null character.
val textOf(std::string_view text)
{
    return val(std::string(text));
}

// 0xRRGGBB as CSS writes it, #rrggbb.
std::string cssColour(std::uint32_t rgb)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string text = "#";
    // Reads six nibbles from the highest one down and ignores bits above the low 24. For example,
    // 0x302f2e gives 3, 0, 2, f, 2, e, so the result is "#302f2e".
    for (int shift = 20; shift >= 0; shift -= 4)
        text += hexDigits[(rgb >> shift) & 0xFu];
    return text;
}

// A look, or null for the window's font.
val lookOf(const form::Look *look)
{
    // A null look tells the page to draw the control in the window's own font instead of a look of
    // its own.
    if (!look)
        return val::null();
    val result = val::object();
    result.set("pixelSize", look->pixelSize);
    result.set("bold", true); // every look is the captions' face, bold
    result.set("underline", look->underline);
    result.set("colour", cssColour(look->text));
    // A look without a background gets null, and the page then leaves the control's background as
    // it is.
    result.set("background", look->background ? val(cssColour(*look->background)) : val::null());
    return result;
}

// Builds the object that grid cells and the other controls share. The name joins prefix and
// number, so "Button" and 14 give "Button14". A tab order of form::noTabStop becomes null, which
// marks the control as not focusable.
val controlOf(std::string_view kind, std::string_view prefix, int number, int left, int top, int width,
    int height, std::string_view caption, const form::Look *look, int tabOrder)
{
    val control = val::object();
    control.set("name", std::string(prefix) + std::to_string(number));
    control.set("kind", textOf(kind));
    control.set("left", left);
    control.set("top", top);
    control.set("width", width);
    control.set("height", height);
    control.set("caption", textOf(caption));
    control.set("look", lookOf(look));
    control.set("tabOrder", tabOrder == form::noTabStop ? val::null() : val(tabOrder));
    return control;
}

// Lists the grid cells first, colour by colour and band by band in windowBands order, and then
// every entry of form::controls. The page therefore gets one flat array with the grid ahead of the
// other controls.
val formTable()
{
    val controls = val::array();
    for (colourcode::ColourIndex colour = 0; colour < colourcode::colourCount; ++colour)
        for (const auto band : colourcode::windowBands) {
            // One column index picks both the grid cell and the column's left edge, so a cell's
            // button and its position stay in step.
            const std::size_t column = colourcode::indexOf(band);
            const form::GridCell &cell = form::grid[static_cast<std::size_t>(colour)][column];
            // An offered cell is captioned with its colour. One that is not offered shows
            // form::inactiveCaption, but its colourName still carries the colour's caption.
            const bool offered = colourcode::isOffered(band, colour);
            val control = controlOf("button", "Button", cell.button, form::columnLeft[column],
                form::rowTop(colour), form::cellWidth, form::cellHeight,
                offered ? colourcode::captionOf(colour) : form::inactiveCaption, cell.look, cell.tabOrder);
            control.set("band", colourcode::numberOf(band));
            control.set("colour", colour);
            control.set("colourName", textOf(colourcode::captionOf(colour)));
            control.set("offered", offered);
            control.set("accessibleDescription", textOf(form::cellDescription(band, colour)));
            controls.call<void>("push", control);
        }
    for (const form::Control &entry : form::controls) {
        std::string_view kind;
        std::string_view prefix;
        // Maps each kind to the word the page uses and to the prefix of the control's name, so an
        // Edit numbered 3 becomes "Edit3".
        switch (entry.kind) {
        case form::Kind::Button:
            kind = "button";
            prefix = "Button";
            break;
        case form::Kind::Edit:
            kind = "edit";
            prefix = "Edit";
            break;
        case form::Kind::Label:
            kind = "label";
            prefix = "Label";
            break;
        }
        val control = controlOf(kind, prefix, entry.number, entry.left, entry.top, entry.width, entry.height,
            entry.caption, entry.look, entry.tabOrder);
        control.set("accessibleName", textOf(entry.accessibleName));
        control.set("accessibleDescription", textOf(entry.accessibleDescription));
        controls.call<void>("push", control);
    }

    // The evaluate and exit buttons are named the same way controlOf names controls, so the page
    // can look them up in the controls array by name.
    val table = val::object();
    table.set("title", textOf(form::title));
    table.set("version", textOf(identity::version));
    table.set("width", form::contentSize.width);
    table.set("height", form::contentSize.height);
    table.set("windowLook", lookOf(&form::windowLook));
    table.set("evaluateButton", "Button" + std::to_string(form::evaluateButton));
    table.set("exitButton", "Button" + std::to_string(form::exitButton));
    table.set("focusableCount", form::focusableCount);
    table.set("controls", controls);
    return table;
}

// Gives the page a fixed identifier for each role. A value outside the listed cases falls through
// to an empty string.
std::string_view roleName(markings::Role role)
{
    switch (role) {
    case markings::Role::FirstDigit:
        return "firstDigit";
    case markings::Role::Digit:
        return "digit";
    case markings::Role::Multiplier:
        return "multiplier";
    case markings::Role::Tolerance:
        return "tolerance";
    case markings::Role::TemperatureCoefficient:
        return "temperatureCoefficient";
    }
    return {};
}

// Gives the page a fixed identifier for each answer kind. A value outside the listed cases becomes
// an empty string.
std::string_view kindName(page::AnswerKind kind)
{
    switch (kind) {
    case page::AnswerKind::Nothing:
        return "nothing";
    case page::AnswerKind::Prompt:
        return "prompt";
    case page::AnswerKind::Reading:
        return "reading";
    case page::AnswerKind::Listing:
        return "listing";
    case page::AnswerKind::Code:
        return "code";
    case page::AnswerKind::Marking:
        return "marking";
    case page::AnswerKind::Refusal:
        return "refusal";
    }
    return {};
}

// Converts each item in order and pushes it onto a new JavaScript array, so the page sees the
// vector's order unchanged. An empty vector gives an empty array.
template<typename Item, typename Convert> val arrayOf(const std::vector<Item> &items, Convert convert)
{
    val array = val::array();
    for (const Item &item : items)
        array.call<void>("push", convert(item));
    return array;
}

// An absent text becomes null. The candidate colours use this, so an unknown colour reaches the
// page as null rather than as an empty string.
val textOrNull(const std::optional<std::string> &text)
{
    return text ? val(*text) : val::null();
}

// The strings of a JavaScript array.
std::vector<std::string> stringsOf(const val &array)
{
    // embind converts every element of the array to a std::string.
    return emscripten::vecFromJSArray<std::string>(array);
}

// Expects an array of arrays. It reads the outer length and turns each inner array into one band's
// captions, so [["red"], ["?"]] gives two bands.
std::vector<page::DrawnBand> bandsOf(const val &array)
{
    std::vector<page::DrawnBand> bands;
    const auto count = array["length"].as<unsigned>();
    for (unsigned index = 0; index < count; ++index)
        bands.push_back(stringsOf(array[index]));
    return bands;
}

// Treats null and undefined alike, so a property missing from the request counts as not given,
// just like an explicit null.
std::optional<std::string> optionalText(const val &text)
{
    if (text.isNull() || text.isUndefined())
        return std::nullopt;
    return text.as<std::string>();
}

// Nests arrayOf twice: each band becomes an array of its caption strings, and each legend entry
// becomes a {place, name} object.
val drawingOf(const page::Drawing &drawing)
{
    val result = val::object();
    result.set("bands", arrayOf(drawing.bands, [](const page::DrawnBand &band) {
        return arrayOf(band, [](const std::string &caption) { return val(caption); });
    }));
    result.set("title", drawing.title);
    result.set("legend", arrayOf(drawing.legend, [](const page::LegendEntry &entry) {
        val line = val::object();
        line.set("place", entry.place);
        line.set("name", entry.name);
        return line;
    }));
    result.set("note", drawing.note);
    return result;
}

// Each fact becomes {term, text, windowTexts, pieces}, with pieces copied into an array of
// strings.
val factsOf(const page::Facts &facts)
{
    return arrayOf(facts, [](const page::Fact &fact) {
        val entry = val::object();
        entry.set("term", fact.term);
        entry.set("text", fact.text);
        entry.set("windowTexts", fact.windowTexts);
        entry.set("pieces", arrayOf(fact.pieces, [](const std::string &piece) { return val(piece); }));
        return entry;
    });
}

// JavaScript numbers are doubles, so a page index goes across as a double. An absent previous or
// next page becomes null.
val numberOrNull(const std::optional<std::size_t> &number)
{
    return number ? val(static_cast<double>(*number)) : val::null();
}

// The page numbers are converted to doubles, and the remaining fields are the texts for the
// pager's labels and fields.
val pagesOf(const page::ListingPages &pages)
{
    val result = val::object();
    result.set("page", static_cast<double>(pages.page));
    result.set("count", static_cast<double>(pages.count));
    result.set("firstReading", static_cast<double>(pages.firstReading));
    result.set("previous", numberOrNull(pages.previous));
    result.set("next", numberOrNull(pages.next));
    result.set("range", pages.range);
    result.set("label", pages.label);
    result.set("first", pages.first);
    result.set("before", pages.before);
    result.set("after", pages.after);
    result.set("last", pages.last);
    result.set("pageField", pages.pageField);
    result.set("ofPages", pages.ofPages);
    result.set("go", pages.go);
    return result;
}

// The pager comes only with a paged listing. Otherwise pages is null.
val listingOf(const page::ListingTexts &listing)
{
    val result = val::object();
    result.set("count", listing.count);
    result.set("label", listing.label);
    result.set("candidates", arrayOf(listing.candidates, [](const page::Candidate &candidate) {
        val entry = val::object();
        entry.set("colours", arrayOf(candidate.colours, textOrNull));
        entry.set("bands", candidate.bands);
        entry.set("value", candidate.value);
        entry.set("standard", candidate.standard);
        entry.set("verdict", candidate.verdict);
        return entry;
    }));
    result.set("pages", listing.pages ? pagesOf(*listing.pages) : val::null());
    return result;
}

// Every key is always set: drawing and sections always, while listing and window are null when the
// answer has none. The page can therefore read each field without first checking that it exists.
val answerOf(const page::Answer &answer)
{
    val result = val::object();
    result.set("kind", textOf(kindName(answer.kind)));
    result.set("summary", answer.summary);
    result.set("drawing", drawingOf(answer.drawing));
    result.set("sections", arrayOf(answer.sections, factsOf));
    result.set("listing", answer.listing ? listingOf(*answer.listing) : val::null());
    if (answer.window) {
        val window = val::object();
        window.set("value", answer.window->value);
        window.set("unit", answer.window->unit);
        window.set("tolerance", answer.window->tolerance);
        result.set("window", window);
    } else {
        result.set("window", val::null());
    }
    return result;
}

// The language a tag names ("hu", "en-GB"), or null for one the page does not speak.
val languageOfTag(const std::string &tag)
{
    // A tag the page does not speak gives null, not an exception, so the page can fall back to
    // another language.
    const std::optional<i18n::Language> language = i18n::languageOfTag(tag);
    return language ? val(*language) : val::null();
}

// The markings view's reader in one language: its answers, and the catalogue's messages for
// the view's own texts.
class Reader {
public:
    // The presenter fixes the language once, and every method below answers in it.
    explicit Reader(i18n::Language language) : presenter_(language) { }

    std::string languageTag() const { return std::string(presenter_.languageTag()); }

    // The page's own texts in the language: [{id, attribute, text}], attribute "" for content.
    val ownTexts() const
    {
        return arrayOf(page::ownTexts(presenter_.messages()), [](const page::OwnText &own) {
            val entry = val::object();
            entry.set("id", textOf(own.id));
            entry.set("attribute", textOf(own.attribute));
            entry.set("text", textOf(own.text));
            return entry;
        });
    }

    // t, tc and tn hand the message, context or plural form to the catalogue. They copy its answer
    // into a std::string so embind can return it.
    std::string t(const std::string &message) const { return std::string(presenter_.messages().tr(message)); }
    std::string tc(const std::string &context, const std::string &message) const
    {
        return std::string(presenter_.messages().trc(context, message));
    }
    std::string tn(const std::string &singular, const std::string &plural, unsigned count) const
    {
        return std::string(presenter_.messages().trn(singular, plural, count));
    }

    // Band words, band 1 first, or one printed code; a listing at its page `page`, 1 for the first
    // (its first page without it). The answer is plain data, which a worker can post to the page.
    val read(const val &words) const { return read(words, 1); }
    // Converts the JavaScript words to strings and clamps the page with pageNumber before the
    // presenter reads them. The one-argument overload passes page 1.
    val read(const val &words, double page) const
    {
        const std::vector<std::string> texts = stringsOf(words);
        return answerOf(presenter_.read(texts, pageNumber(page)));
    }

    // The pickers' bands, each an array of the captions picked (? for any colour).
    val readPicks(const val &picks) const { return readPicks(picks, 1); }
    // Works like read, but takes one array of picked captions per band through bandsOf instead of
    // words.
    val readPicks(const val &picks, double page) const
    {
        return answerOf(presenter_.readPicks(bandsOf(picks), pageNumber(page)));
    }

    // {bandCount, value, tolerance, tempco}: the last two null where not given.
    val encode(const val &request) const
    {
        // value and bandCount must be present. Tolerance and tempco start as nullopt and are set
        // only when the request gives them as something other than null or undefined.
        const std::string value = request["value"].as<std::string>();
        const std::optional<std::string> tolerance = optionalText(request["tolerance"]);
        const std::optional<std::string> tempco = optionalText(request["tempco"]);
        markings::EncodingRequest typed{
            request["bandCount"].as<std::size_t>(), value, std::nullopt, std::nullopt};
        if (tolerance)
            typed.tolerance = *tolerance;
        if (tempco)
            typed.tempco = *tempco;
        return answerOf(presenter_.encode(typed));
    }

    // Draws the given bands without reading them and returns only the drawing.
    val drawing(const val &bands) const { return drawingOf(presenter_.drawing(bandsOf(bands))); }

    // The colour chart: its headings, and a row a marking colour, its caption and its cells.
    val colourChart() const
    {
        // One lambda turns both the headings and each row's cells into string arrays. The rows
        // lambda captures it by reference while the chart is still being built.
        const page::ColourChart chart = presenter_.colourChart();
        const auto texts = [](const std::vector<std::string> &items) {
            return arrayOf(items, [](const std::string &text) { return val(text); });
        };
        val result = val::object();
        result.set("title", chart.title);
        result.set("headings", texts(chart.headings));
        result.set("rows", arrayOf(chart.rows, [&texts](const page::ChartRow &row) {
            val entry = val::object();
            entry.set("caption", row.caption);
            entry.set("cells", texts(row.cells));
            return entry;
        }));
        result.set("note", chart.note);
        return result;
    }

    // The marking colours (index and caption, which is also the band word), and for each band
    // count the bands, first band first: what the band means, its names in the language, and
    // the colours it can carry.
    val markingTable() const
    {
        // The colours are listed in markingColours order, each one with its index and its caption,
        // which is also its band word.
        val colours = val::array();
        for (const colourcode::ColourIndex colour : markings::markingColours) {
            val entry = val::object();
            entry.set("index", colour);
            entry.set("caption", textOf(markings::captionOf(colour)));
            colours.call<void>("push", entry);
        }
        val markingsByCount = val::array();
        // Runs from fewestBands to mostBands, both included, and adds one marking per band count.
        for (std::size_t count = markings::fewestBands; count <= markings::mostBands; ++count) {
            const std::vector<page::BandTexts> texts = presenter_.bandTexts(count);
            val bands = val::array();
            for (const auto band : markings::bandsOf(count)) {
                // Looks up the band's texts by the band's index. at() throws if bandTexts returned
                // fewer entries than bandsOf lists.
                const page::BandTexts &named = texts.at(colourcode::indexOf(band));
                val offered = val::array();
                // A band's offers keep the markingColours order and hold only the colours that
                // offers() allows for this band count.
                for (const colourcode::ColourIndex colour : markings::markingColours)
                    if (markings::offers(count, band, colour))
                        offered.call<void>("push", colour);
                val entry = val::object();
                entry.set("number", colourcode::numberOf(band));
                entry.set("role", textOf(roleName(named.role)));
                entry.set("meaning", named.meaning);
                entry.set("title", named.title);
                entry.set("several", named.several);
                entry.set("offers", offered);
                bands.call<void>("push", entry);
            }
            val marking = val::object();
            marking.set("bandCount", static_cast<int>(count));
            marking.set("bands", bands);
            markingsByCount.call<void>("push", marking);
        }
        val table = val::object();
        table.set("colours", colours);
        table.set("markings", markingsByCount);
        return table;
    }

private:
    // A page's number as the page gives it (typed, so anything): 1 for none below it, the most
    // a size holds for one beyond it.
    static std::size_t pageNumber(double page)
    {
        // Anything below 1 gives 1, and so does NaN, because the comparison fails. A fraction is
        // cut off, so 2.7 gives 2, and 1e12 is capped at 4294967295.
        constexpr auto most = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
        return page >= 1 ? static_cast<std::size_t>(std::min(page, most)) : 1;
    }

    // Holds the language and the message catalogue that every answer comes from.
    page::Presenter presenter_;
};
} // namespace

// read and readPicks are each registered twice with different argument counts. embind chooses the
// overload by the number of arguments the page passes, so read(words) and read(words, page) both
// work.
EMSCRIPTEN_BINDINGS(bindings)
{
    emscripten::function("formTable", &formTable);
    emscripten::enum_<i18n::Language>("Language")
        .value("English", i18n::Language::English)
        .value("Hungarian", i18n::Language::Hungarian);
    emscripten::function("languageOfTag", &languageOfTag);
    emscripten::class_<Reader>("Reader")
        .constructor<i18n::Language>()
        .function("languageTag", &Reader::languageTag)
        .function("ownTexts", &Reader::ownTexts)
        .function("t", &Reader::t)
        .function("tc", &Reader::tc)
        .function("tn", &Reader::tn)
        .function("read", emscripten::select_overload<val(const val &) const>(&Reader::read))
        .function("read", emscripten::select_overload<val(const val &, double) const>(&Reader::read))
        .function("readPicks", emscripten::select_overload<val(const val &) const>(&Reader::readPicks))
        .function(
            "readPicks", emscripten::select_overload<val(const val &, double) const>(&Reader::readPicks))
        .function("encode", &Reader::encode)
        .function("drawing", &Reader::drawing)
        .function("colourChart", &Reader::colourChart)
        .function("markingTable", &Reader::markingTable);
}
