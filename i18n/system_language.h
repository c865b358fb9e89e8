// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the operating system's own settings give the user, where they are not in the
// locale variables: Windows' interface language (windows_language.cpp); nothing elsewhere
// (portable_language.cpp), where the variables are the settings.

#include "i18n/language.h"

#include <optional>

namespace i18n {

std::optional<Language> systemLanguage();

} // namespace i18n
