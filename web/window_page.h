// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window view as the page's first HTML has it, from the window's form table
// (app/FormDescription.h): its controls' markup in tab order, the stylesheet that places and
// letters them (the window's pixels, and the narrow layout of a screen narrower than the window),
// and the sentence a screen reader hears after "OK".

#include "colourcode/boxes.h"

#include <string>
#include <string_view>

namespace page {

// Text or an attribute's value as markup: &, <, > and " escaped.
std::string escaped(std::string_view text);

// #Form1 and its 78 controls: buttons, boxes and captions in document order, which is the
// window's tab order with each caption just before its box.
std::string windowMarkup();

// Every control's place, size and look, and the narrow layout below the window's width.
std::string windowStyles();

// What "OK" gave, in the window's own captions: "Érték: 4.700 kOhm", and ", Tűrés: 1 %" where
// the tolerance box was written too.
std::string resultSentence(const colourcode::BoxTexts &boxes, bool withTolerance);

} // namespace page
