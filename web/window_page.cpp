// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_page.h"

#include "FormDescription.h"
#include "window_state.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace page {
namespace {

// One control of the window, the grid's cells and the rest alike.
struct Placed {
    form::Kind kind;
    std::string name;
    int left, top, width, height;
    std::string_view caption;
    const form::Look *look;
    int tabOrder;
    std::string_view accessibleName;
    std::string accessibleDescription;
    // A grid cell's band (1 to 5), colour (its row) and whether the band offers it.
    std::optional<int> band;
    int colour = 0;
    bool offered = false;
};

std::string nameOf(form::Kind kind, int number)
{
    switch (kind) {
    case form::Kind::Button:
        return "Button" + std::to_string(number);
    case form::Kind::Edit:
        return "Edit" + std::to_string(number);
    case form::Kind::Label:
        break;
    }
    return "Label" + std::to_string(number);
}

std::vector<Placed> allControls()
{
    std::vector<Placed> placed;
    for (colourcode::ColourIndex colour = 0; colour < colourcode::colourCount; ++colour)
        for (const auto band : colourcode::windowBands) {
            const std::size_t column = colourcode::indexOf(band);
            const form::GridCell &cell = form::grid[static_cast<std::size_t>(colour)][column];
            const bool offered = colourcode::isOffered(band, colour);
            placed.push_back({form::Kind::Button, nameOf(form::Kind::Button, cell.button),
                form::columnLeft[column], form::rowTop(colour), form::cellWidth, form::cellHeight,
                offered ? colourcode::captionOf(colour) : form::inactiveCaption, cell.look, cell.tabOrder, {},
                form::cellDescription(band, colour), colourcode::numberOf(band), colour, offered});
        }
    for (const form::Control &control : form::controls)
        placed.push_back({control.kind, nameOf(control.kind, control.number), control.left, control.top,
            control.width, control.height, control.caption, control.look, control.tabOrder,
            control.accessibleName, std::string(control.accessibleDescription), std::nullopt});
    return placed;
}

// The box a caption stands before: the nearest one on its row to its right, or the one right
// under it in its column; none for a caption of no box (the credit).
const Placed *boxCaptionedBy(const Placed &label, const std::vector<const Placed *> &boxes)
{
    const Placed *nearest = nullptr;
    for (const Placed *box : boxes)
        if (box->top == label.top && box->left >= label.left + label.width
            && (nearest == nullptr || box->left < nearest->left))
            nearest = box;
    if (nearest != nullptr)
        return nearest;
    for (const Placed *box : boxes)
        if (box->left == label.left && box->top >= label.top + label.height)
            return box;
    return nullptr;
}

// Document order: the window's tab order, each caption just before its box, the captions of no
// box at the end.
std::vector<Placed> inDocumentOrder()
{
    const std::vector<Placed> controls = allControls();
    std::vector<const Placed *> focusable;
    std::vector<const Placed *> boxes;
    for (const Placed &control : controls)
        if (form::takesFocus(control.kind))
            focusable.push_back(&control);
    std::sort(focusable.begin(), focusable.end(),
        [](const Placed *a, const Placed *b) { return a->tabOrder < b->tabOrder; });
    for (const Placed *control : focusable)
        if (control->kind == form::Kind::Edit)
            boxes.push_back(control);
    std::map<std::string, std::vector<const Placed *>> before;
    std::vector<const Placed *> trailing;
    for (const Placed &control : controls) {
        if (control.kind != form::Kind::Label)
            continue;
        if (const Placed *box = boxCaptionedBy(control, boxes))
            before[box->name].push_back(&control);
        else
            trailing.push_back(&control);
    }
    std::vector<Placed> ordered;
    for (const Placed *control : focusable) {
        for (const Placed *label : before[control->name])
            ordered.push_back(*label);
        ordered.push_back(*control);
    }
    for (const Placed *label : trailing)
        ordered.push_back(*label);
    return ordered;
}

std::string cssColour(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return text;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string written(text);
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.')
        written.pop_back();
    return written;
}

std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

// The window's look for a control without one of its own; its background stays the page's
// (a button's face, a box's field).
std::string lookRules(const form::Look *look)
{
    const form::Look &font = look != nullptr ? *look : form::windowLook;
    std::string rules = "font-size:" + px(font.pixelSize) + ";font-weight:bold;text-decoration:"
        + (font.underline ? "underline" : "none") + ";color:" + cssColour(font.text) + ";";
    if (look != nullptr && look->background)
        rules += "background:" + cssColour(*look->background) + ";";
    return rules;
}

struct NarrowPlace {
    double left, width; // percentages of the page's width
    int top;
};

// Where the window does not fit across, the controls beside the grid (OK, Kilépés) go in a row
// under the rest, and the rest is narrowed to the page's width, its heights kept.
struct NarrowLayout {
    std::map<std::string, NarrowPlace> places;
    int width = 0; // the narrowed part's own width, at which its captions fit
    int height = 0;
};

NarrowLayout narrowLayout(const std::vector<Placed> &controls)
{
    int gridRight = 0;
    int margin = form::contentSize.width;
    for (const Placed &control : controls) {
        if (control.band)
            gridRight = std::max(gridRight, control.left + control.width);
        margin = std::min(margin, control.left);
    }
    std::vector<const Placed *> beside;
    int width = 0;
    int restBottom = 0;
    for (const Placed &control : controls) {
        if (control.left >= gridRight) {
            beside.push_back(&control);
        } else {
            width = std::max(width, control.left + control.width);
            restBottom = std::max(restBottom, control.top + control.height);
        }
    }
    width += margin;
    std::stable_sort(
        beside.begin(), beside.end(), [](const Placed *a, const Placed *b) { return a->top < b->top; });
    const auto percent = [width](double pixels) { return pixels / width * 100; };
    NarrowLayout layout;
    for (const Placed &control : controls)
        if (control.left < gridRight)
            layout.places[control.name] = {percent(control.left), percent(control.width), control.top};
    const double count = static_cast<double>(beside.size());
    const double besideWidth = (width - margin * (count + 1)) / count;
    const int rowTop = restBottom + margin;
    int rowHeight = 0;
    for (std::size_t index = 0; index < beside.size(); ++index) {
        layout.places[beside[index]->name]
            = {percent(margin + static_cast<double>(index) * (besideWidth + margin)), percent(besideWidth),
                rowTop};
        rowHeight = std::max(rowHeight, beside[index]->height);
    }
    layout.width = width;
    layout.height = rowTop + rowHeight;
    return layout;
}

// The window's texts keep their spaces and align with them; said, each run is one space.
std::string spoken(std::string_view text)
{
    std::string words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words += (words.empty() ? "" : " ") + std::string(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// What a caption names: its first word (" Érték :     ": Érték).
std::string nameIn(std::string_view caption)
{
    const std::string words = spoken(caption);
    return words.substr(0, words.find(' '));
}

// The caption that stands before the box: the window's name for what the box holds.
std::string_view captionOf(colourcode::Box box)
{
    const std::string name = nameOf(form::Kind::Edit, static_cast<int>(box));
    const std::vector<Placed> ordered = inDocumentOrder();
    const auto found = std::find_if(
        ordered.begin(), ordered.end(), [&name](const Placed &control) { return control.name == name; });
    if (found == ordered.begin() || found == ordered.end() || std::prev(found)->kind != form::Kind::Label)
        return {};
    return std::prev(found)->caption;
}

// What the core writes for a cell's pick, as the cell's data-echo-box (the box's number) and
// data-echo (its text), so that the page shows it before its module has arrived; nothing for an
// inactive cell, which writes nothing.
std::string echoOf(int band, int colour)
{
    WindowState window;
    if (!window.pick(band, colour))
        return {};
    std::string echo;
    for (int number = 1; number <= colourcode::boxCount; ++number) {
        const auto box = static_cast<colourcode::Box>(number);
        if (window.wrote(box))
            echo += " data-echo-box=\"" + std::to_string(number) + "\" data-echo=\""
                + escaped(window.boxes().text(box)) + "\"";
    }
    return echo;
}

} // namespace

std::string escaped(std::string_view text)
{
    std::string markup;
    for (const char c : text) {
        switch (c) {
        case '&':
            markup += "&amp;";
            break;
        case '<':
            markup += "&lt;";
            break;
        case '>':
            markup += "&gt;";
            break;
        case '"':
            markup += "&quot;";
            break;
        default:
            markup += c;
        }
    }
    return markup;
}

std::string windowMarkup()
{
    std::string markup = "<div id=\"Form1\" role=\"application\" data-beeps=\"0\" lang=\"hu\" aria-label=\""
        + escaped(form::title) + "\" data-evaluate=\"" + nameOf(form::Kind::Button, form::evaluateButton)
        + "\" data-exit=\"" + nameOf(form::Kind::Button, form::exitButton) + "\">\n";
    for (const Placed &control : inDocumentOrder()) {
        std::string names;
        if (!control.accessibleName.empty())
            names += " aria-label=\"" + escaped(control.accessibleName) + "\"";
        if (!control.accessibleDescription.empty())
            names += " aria-description=\"" + escaped(control.accessibleDescription) + "\"";
        switch (control.kind) {
        case form::Kind::Button: {
            std::string cell;
            if (control.band)
                cell = " data-band=\"" + std::to_string(*control.band) + "\" data-colour=\""
                    + std::to_string(control.colour) + "\" data-offered=\""
                    + (control.offered ? "true" : "false") + "\"" + echoOf(*control.band, control.colour);
            markup += "<button type=\"button\" id=\"" + control.name + "\"" + cell + names + ">"
                + escaped(control.caption) + "</button>\n";
            break;
        }
        case form::Kind::Edit:
            markup += "<input type=\"text\" id=\"" + control.name
                + "\" autocomplete=\"off\" spellcheck=\"false\"" + names + ">\n";
            break;
        case form::Kind::Label:
            markup
                += "<span id=\"" + control.name + "\"" + names + ">" + escaped(control.caption) + "</span>\n";
            break;
        }
    }
    return markup + "</div>\n";
}

std::string windowStyles()
{
    const std::vector<Placed> controls = allControls();
    const NarrowLayout narrow = narrowLayout(controls);
    std::string css = "/* Made by make_page from the window's form table: every control's place, size and "
                      "look. */\n";
    css += "#Form1{width:" + px(form::contentSize.width) + ";height:" + px(form::contentSize.height)
        + ";background:" + cssColour(form::windowLook.background.value_or(0)) + ";}\n";
    for (const Placed &control : controls)
        css += "#Form1>#" + control.name + "{left:" + px(control.left) + ";top:" + px(control.top) + ";width:"
            + px(control.width) + ";height:" + px(control.height) + ";" + lookRules(control.look) + "}\n";
    // Narrower than the window: the page's width, with the buttons beside the grid under it.
    css += "@media (max-width:" + px(form::contentSize.width - 1)
        + "){\n#Form1{width:100%;height:" + px(narrow.height) + ";}\n";
    // Narrower still than its own width, its letters shrink with it, so that no caption is cut.
    for (const Placed &control : controls) {
        const NarrowPlace &place = narrow.places.at(control.name);
        const int size = (control.look != nullptr ? *control.look : form::windowLook).pixelSize;
        css += "#Form1>#" + control.name + "{left:" + number(place.left) + "%;top:" + px(place.top)
            + ";width:" + number(place.width) + "%;font-size:min(" + px(size) + ","
            + number(size * 100.0 / narrow.width) + "vw);}\n";
    }
    return css + "}\n";
}

std::string resultSentence(const colourcode::BoxTexts &boxes, bool withTolerance)
{
    using colourcode::Box;
    // " Érték :     " names the value; " Tűrés  % " names the tolerance, whose box has its % too.
    std::string sentence = nameIn(captionOf(Box::Value)) + ": " + spoken(boxes.text(Box::Value)) + " "
        + spoken(boxes.text(Box::Unit));
    if (withTolerance)
        sentence += ", " + nameIn(captionOf(Box::Tolerance)) + ": " + spoken(boxes.text(Box::Tolerance));
    return sentence;
}

} // namespace page
