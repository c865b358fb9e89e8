// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What --help prints, in the user's language; the manual pages szinkod(1) are made from it.

#include "i18n/messages.h"

#include <string>

namespace szinkod {

std::string helpText(const i18n::Messages &messages);

} // namespace szinkod
