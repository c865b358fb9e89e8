#include "colourcode/names.h"

#include "colourcode/palette.h"

#include <array>
#include <string>

namespace colourcode {

namespace {

struct EnglishName {
    std::string_view name;
    int row;
};

// clang-format off
constexpr std::array<EnglishName, 13> englishNames = {{
    {"silver", 0}, {"gold", 1}, {"black", 2}, {"brown", 3}, {"red", 4},
    {"orange", 5}, {"yellow", 6}, {"green", 7}, {"blue", 8}, {"violet", 9},
    {"grey", 10}, {"gray", 10}, {"white", 11},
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

// Lower case without accents; any other non-ASCII byte is kept, so it matches nothing.
std::string folded(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const Fold &fold : folds) {
            if (text.substr(i, fold.accented.size()) == fold.accented) {
                result += fold.plain;
                i += fold.accented.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const char c = text[i++];
        result += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

} // namespace

std::optional<int> rowOfColourName(std::string_view word)
{
    const std::string key = folded(word);
    for (int row = 0; row < rowCount; ++row)
        if (folded(palette[static_cast<std::size_t>(row)].caption) == key)
            return row;
    for (const EnglishName &english : englishNames)
        if (english.name == key)
            return english.row;
    return std::nullopt;
}

} // namespace colourcode
