// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's words as szinkod and the page write them back, in their messages.

#include "i18n/messages.h"

#include <string>
#include <string_view>

namespace wording {

// A word as a message shows it, in the language's quotes ('word', „word”): control characters,
// backslashes and bytes that are not UTF-8 escaped, so that a line stays one line and a terminal
// takes no commands from it, and shortened where it is long.
std::string quoted(std::string_view word, const i18n::Messages &messages);

// The same without the quotes.
std::string shownWord(std::string_view word);

} // namespace wording
