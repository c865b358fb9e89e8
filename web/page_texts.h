// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's own texts outside the window: the markings view's headings, labels, hints and
// buttons, the skip link and the note shown without JavaScript. The page's first HTML is written
// from them at build time (make_page.cpp), and the module gives them to the page for a language
// switch (bindings.cpp).

#include "i18n/language.h"
#include "i18n/messages.h"

#include <array>
#include <string_view>
#include <vector>

namespace page {

// The page's languages, its default first: the one it shows where nothing asks for another.
inline constexpr std::array pageLanguages{i18n::Language::Hungarian, i18n::Language::English};

// A text of the element `id` (the skip link's, the markings view's): its content, or the value of
// `attribute` where that is not empty.
struct OwnText {
    std::string_view id;
    std::string_view attribute;
    std::string_view text;
};

std::vector<OwnText> ownTexts(const i18n::Messages &messages);

// What the page says where it cannot run its script.
std::string_view noScriptNote(const i18n::Messages &messages);

} // namespace page
