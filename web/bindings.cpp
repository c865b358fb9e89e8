// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the core, through embind: the window's reading as an object that holds
// the window's state (its cells' picks and "OK", giving the eight boxes' texts), szinkod's run
// on a list of words, and the window's form table and identity as plain data to lay the page
// out from, and the marking colours each band of three to six bands can carry, for the
// markings view's pickers. Nothing of the reading is done again in JavaScript.

#include "FormDescription.h"
#include "colourcode/boxes.h"
#include "colourcode/evaluation.h"
#include "colourcode/selection.h"
#include "command.h"
#include "identity.h"
#include "markings/colours.h"
#include "markings/fullcode.h"
#include "reading.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using emscripten::val;

val textOf(std::string_view text)
{
    return val(std::string(text));
}

// Edit1 to Edit8, in that order.
val boxTextsOf(const colourcode::BoxTexts &boxes)
{
    val texts = val::array();
    for (int number = 1; number <= colourcode::boxCount; ++number)
        texts.call<void>("push", boxes.text(static_cast<colourcode::Box>(number)));
    return texts;
}

// The eight boxes' texts, and which of them the last click wrote: the page writes only those,
// so a box the core leaves alone keeps what it shows, typed text too, as in the window.
class WrittenBoxes final : public colourcode::BoxWriter {
public:
    void setBoxText(colourcode::Box box, std::string_view text) override
    {
        texts_.setBoxText(box, text);
        written_[colourcode::indexOf(box)] = true;
    }
    void startClick() { written_.fill(false); }
    const colourcode::BoxTexts &texts() const { return texts_; }

    // The numbers of the boxes written since the click began, Edit1 as 1.
    val written() const
    {
        val numbers = val::array();
        for (int number = 1; number <= colourcode::boxCount; ++number)
            if (written_[colourcode::indexOf(static_cast<colourcode::Box>(number))])
                numbers.call<void>("push", number);
        return numbers;
    }

private:
    colourcode::BoxTexts texts_;
    std::array<bool, colourcode::boxCount> written_{};
};

// What the window holds between clicks, without the window.
class WindowState {
public:
    // A cell's click: band 1 to 5, colour 0 (silver) to 11 (white). False for a colour the band
    // does not offer (an inactive cell), which changes nothing.
    bool pick(int band, int colour)
    {
        boxes_.startClick();
        const auto place = static_cast<colourcode::Band>(band);
        return colourcode::isWindowBand(place) && colourcode::pick(selection_, boxes_, place, colour);
    }

    // "OK": the eight boxes' texts after the evaluation.
    val evaluate()
    {
        boxes_.startClick();
        colourcode::evaluate(selection_, UnitIndex, boxes_);
        return boxes();
    }

    // The eight boxes' texts as they are.
    val boxes() const { return boxTextsOf(boxes_.texts()); }

    // The boxes the last pick or "OK" wrote, by number (Edit1 as 1).
    val written() const { return boxes_.written(); }

private:
    colourcode::SelectionState selection_;
    std::int32_t UnitIndex = 0; // the window's prefix counter
    WrittenBoxes boxes_;
};

// szinkod on these words, as its command line without the program's name.
val run(const val &words)
{
    std::vector<std::string> texts;
    const auto count = words["length"].as<unsigned>();
    for (unsigned index = 0; index < count; ++index)
        texts.push_back(words[index].as<std::string>());
    const std::vector<std::string_view> args(texts.begin(), texts.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = szinkod::run(args, out, err);
    val result = val::object();
    result.set("status", status);
    result.set("stdout", out.str());
    result.set("stderr", err.str());
    return result;
}

// 0xRRGGBB as CSS writes it, #rrggbb.
std::string cssColour(std::uint32_t rgb)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += hexDigits[(rgb >> shift) & 0xFu];
    return text;
}

// A look, or null for the window's font.
val lookOf(const form::Look *look)
{
    if (!look)
        return val::null();
    val result = val::object();
    result.set("pixelSize", look->pixelSize);
    result.set("bold", true); // every look is the captions' face, bold
    result.set("underline", look->underline);
    result.set("colour", cssColour(look->text));
    result.set("background", look->background ? val(cssColour(*look->background)) : val::null());
    return result;
}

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

val formTable()
{
    val controls = val::array();
    for (colourcode::ColourIndex colour = 0; colour < colourcode::colourCount; ++colour)
        for (const auto band : colourcode::windowBands) {
            const std::size_t column = colourcode::indexOf(band);
            const form::GridCell &cell = form::grid[static_cast<std::size_t>(colour)][column];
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

// The marking colours (index and szinkod's caption, which is also the band word), and for each
// band count the bands, first band first: what the band means and the colours it can carry.
val markingTable()
{
    val colours = val::array();
    for (const colourcode::ColourIndex colour : markings::markingColours) {
        val entry = val::object();
        entry.set("index", colour);
        entry.set("caption", textOf(markings::captionOf(colour)));
        colours.call<void>("push", entry);
    }
    val markingsByCount = val::array();
    for (std::size_t count = markings::fewestBands; count <= markings::mostBands; ++count) {
        const auto roles = markings::rolesOf(count);
        val bands = val::array();
        for (const auto band : markings::bandsOf(count)) {
            val offered = val::array();
            for (const colourcode::ColourIndex colour : markings::markingColours)
                if (markings::offers(count, band, colour))
                    offered.call<void>("push", colour);
            val entry = val::object();
            entry.set("number", colourcode::numberOf(band));
            entry.set("role", textOf(roleName(roles[colourcode::indexOf(band)])));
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

// The colours band `bandNumber` of `bandCount` bands may be as the word names them, as szinkod
// parses it: captions in the order written (null for -), or null where szinkod refuses the word;
// ? (any colour) as the word "?" alone.
val bandWordColours(const std::string &word, int bandCount, int bandNumber)
{
    const auto parsed = szinkod::parseBandWord(
        word, static_cast<std::size_t>(bandCount), static_cast<colourcode::Band>(bandNumber));
    const auto *band = std::get_if<szinkod::BandWord>(&parsed);
    if (!band)
        return val::null();
    val colours = val::array();
    if (band->any) {
        colours.call<void>("push", std::string("?"));
        return colours;
    }
    for (const auto &colour : band->colours)
        colours.call<void>("push", colour ? textOf(markings::captionOf(*colour)) : val::null());
    return colours;
}

} // namespace

EMSCRIPTEN_BINDINGS(bindings)
{
    emscripten::class_<WindowState>("WindowState")
        .constructor<>()
        .function("pick", &WindowState::pick)
        .function("evaluate", &WindowState::evaluate)
        .function("boxes", &WindowState::boxes)
        .function("written", &WindowState::written);
    emscripten::function("run", &run);
    emscripten::function("formTable", &formTable);
    emscripten::function("markingTable", &markingTable);
    emscripten::function("bandWordColours", &bandWordColours);
}
