// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_language.h"

namespace i18n {

std::optional<Language> systemLanguage()
{
    return std::nullopt;
}

} // namespace i18n
