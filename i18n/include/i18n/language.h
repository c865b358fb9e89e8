// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The languages szinkod and the page speak, and which one a user's settings ask for.

#include <optional>
#include <string_view>

namespace i18n {

enum class Language { English, Hungarian };

// The language a locale name or a language tag names: "hu", "hu_HU.UTF-8", "hu-HU", "en_GB",
// "en-US"; nullopt for any other language, "C" and "POSIX" included.
std::optional<Language> languageOfTag(std::string_view tag);

// The locale variables as the environment holds them, empty where unset.
struct LocaleVariables {
    std::string_view lcAll, lcMessages, lang, language;
};

// The messages' language as GNU gettext chooses it: the locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; under a locale other than C or POSIX the LANGUAGE list
// (hu:en) comes first, its first language that is one of ours deciding; then the locale's own
// language. English where the variables name no language of ours, C and POSIX included;
// nullopt where none of them is set.
std::optional<Language> languageOfLocale(const LocaleVariables &variables);

// The user's language: the environment's, as above; where it says nothing of ours (on Windows,
// where the variables are seldom set), the user's interface language on Windows; English else.
Language userLanguage();

} // namespace i18n
