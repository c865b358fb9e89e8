// SPDX-License-Identifier: GPL-3.0-or-later
#include "markings/names.h"

#include "markings/colours.h"
#include "markings/text.h"

#include <array>
#include <string>
#include <vector>

namespace markings {

namespace {

// The other words people use for a colour beside its caption: the English names, and
// Hungarian words beside the captions, written as people write them (colourNamed folds them).
struct OtherName {
    std::string_view name;
    ColourIndex colour;
};

// clang-format off
constexpr std::array<OtherName, 18> otherNames = {{
    {"silver", Silver}, {"gold", Gold}, {"black", Black}, {"brown", Brown}, {"red", Red},
    {"orange", Orange}, {"yellow", Yellow}, {"green", Green}, {"blue", Blue}, {"violet", Violet},
    {"grey", Grey}, {"gray", Grey}, {"white", White}, {"pink", Pink},
    {"purple", Violet}, {"piros", Red}, {"lila", Violet}, {"narancssárga", Orange},
}};
// clang-format on

// The Hungarian accented letters, both cases, in UTF-8, with the plain letter they fold to.
struct Fold {
    std::string_view accented;
    char plain;
};

// clang-format off
constexpr std::array<Fold, 18> folds = {{
    {"á", 'a'}, {"Á", 'a'}, {"é", 'e'}, {"É", 'e'}, {"í", 'i'}, {"Í", 'i'},
    {"ó", 'o'}, {"Ó", 'o'}, {"ö", 'o'}, {"Ö", 'o'}, {"ő", 'o'}, {"Ő", 'o'},
    {"ú", 'u'}, {"Ú", 'u'}, {"ü", 'u'}, {"Ü", 'u'}, {"ű", 'u'}, {"Ű", 'u'},
}};
// clang-format on

// The same letters decomposed (NFD), as text pasted from some systems arrives: the plain
// letter followed by a combining acute, diaeresis or double acute.
// clang-format off
constexpr std::array<Fold, 18> decomposedFolds = {{
    {"a\u0301", 'a'}, {"A\u0301", 'a'}, {"e\u0301", 'e'}, {"E\u0301", 'e'}, {"i\u0301", 'i'}, {"I\u0301", 'i'},
    {"o\u0301", 'o'}, {"O\u0301", 'o'}, {"o\u0308", 'o'}, {"O\u0308", 'o'}, {"o\u030b", 'o'}, {"O\u030b", 'o'},
    {"u\u0301", 'u'}, {"U\u0301", 'u'}, {"u\u0308", 'u'}, {"U\u0308", 'u'}, {"u\u030b", 'u'}, {"U\u030b", 'u'},
}};
// clang-format on

// The fold that `text` starts with, if any.
const Fold *foldAt(std::string_view text)
{
    for (const auto *table : {&folds, &decomposedFolds})
        for (const Fold &fold : *table)
            if (text.starts_with(fold.accented))
                return &fold;
    return nullptr;
}

// Lower case without accents, composed or decomposed; any other non-ASCII byte is kept, so it
// matches nothing.
std::string folded(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (const Fold *fold = foldAt(text.substr(i))) {
            result += fold->plain;
            i += fold->accented.size();
            continue;
        }
        result += lowerAscii(text[i++]);
    }
    return result;
}

} // namespace

std::optional<ColourIndex> colourNamed(std::string_view word)
{
    const std::string key = folded(word);
    for (const ColourIndex colour : markingColours)
        if (folded(markings::captionOf(colour)) == key)
            return colour;
    // The other names folded once, not on every call.
    static const auto foldedOtherNames = [] {
        std::array<std::string, otherNames.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = folded(otherNames[i].name);
        return names;
    }();
    for (std::size_t i = 0; i < otherNames.size(); ++i)
        if (foldedOtherNames[i] == key)
            return otherNames[i].colour;
    return std::nullopt;
}

std::vector<std::string_view> colourNames()
{
    std::vector<std::string_view> names;
    for (const ColourIndex colour : markingColours)
        names.push_back(captionOf(colour));
    for (const OtherName &other : otherNames)
        names.push_back(other.name);
    return names;
}

} // namespace markings
