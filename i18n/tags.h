// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each language with the code that names it in locale names, language tags and po/LINGUAS.

#include "i18n/language.h"

#include <array>
#include <string_view>

namespace i18n {

struct LanguageTag {
    Language language;
    std::string_view code;
};

inline constexpr std::array languageTags{
    LanguageTag{Language::English, "en"},
    LanguageTag{Language::Hungarian, "hu"},
};

constexpr std::string_view codeOf(Language language)
{
    for (const LanguageTag &tag : languageTags) {
        if (tag.language == language)
            return tag.code;
    }
    return {};
}

} // namespace i18n
