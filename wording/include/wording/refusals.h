// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why words give no reading or no marking, as one sentence in a language.

#include "i18n/messages.h"
#include "markings/refusal.h"

#include <string>

namespace wording {

std::string refusalText(const markings::Refusal &refusal, const i18n::Messages &messages);

// Why a value has no marking, without the value where the refusal is about one: "needs a
// multiplier of 10^-4; ...", for a line that names the value already.
std::string unmarkedText(const markings::Refusal &refusal, const i18n::Messages &messages);

} // namespace wording
