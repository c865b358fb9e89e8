// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_language.h"

#include <windows.h>

namespace i18n {

std::optional<Language> systemLanguage()
{
    // The language the user reads Windows in, not the one numbers are formatted in.
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN)
        return Language::Hungarian;
    return std::nullopt;
}

} // namespace i18n
