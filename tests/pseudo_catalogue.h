// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pseudo-language of po/messages.pot (cmake/PseudoCatalogue.cmake): every message
// translated into itself with each of its non-empty lines in ⟦ ⟧, so that a suite can tell
// that every line a program wrote went through the catalogue. Messages(Language::English,
// &pseudoCatalogue()) speaks it with English's numbers.

#include "i18n/catalogue.h"

const i18n::Catalogue &pseudoCatalogue();
