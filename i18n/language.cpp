// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include "system_language.h"
#include "tags.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace i18n {

namespace {

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
        [&lower](char a, char b) { return lower(a) == lower(b); });
}

bool isCLocale(std::string_view locale)
{
    // Only these two: C.UTF-8 is a locale like any other to GNU gettext, LANGUAGE and all.
    return locale == "C" || locale == "POSIX";
}

} // namespace

std::optional<Language> languageOfTag(std::string_view tag)
{
    // The language comes before a territory (_HU, -HU), a codeset (.UTF-8) or a modifier (@euro).
    const std::string_view code = tag.substr(0, tag.find_first_of("_-.@"));
    for (const LanguageTag &known : languageTags) {
        if (equalIgnoringCase(code, known.code))
            return known.language;
    }
    return std::nullopt;
}

std::optional<Language> languageOfLocale(const LocaleVariables &variables)
{
    std::string_view locale;
    for (const std::string_view value : {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (!value.empty()) {
            locale = value;
            break;
        }
    }
    // LANGUAGE alone names no locale, and GNU gettext reads it under none (the C locale then
    // rules): the environment has said nothing, so that userLanguage() can ask the system.
    if (locale.empty())
        return std::nullopt;
    if (isCLocale(locale))
        return Language::English;
    std::string_view list = variables.language;
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        const std::string_view entry = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        // As in GNU gettext, C in the list ends it with the messages untranslated; English,
        // whose messages are the sources', is a language we have.
        if (isCLocale(entry))
            return Language::English;
        if (const std::optional<Language> language = languageOfTag(entry))
            return language;
    }
    return languageOfTag(locale).value_or(Language::English);
}

Language userLanguage()
{
    const auto variable = [](const char *name) {
        const char *const value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    const LocaleVariables variables{
        variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE")};
    if (const std::optional<Language> language = languageOfLocale(variables))
        return *language;
    return systemLanguage().value_or(Language::English);
}

} // namespace i18n
