// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour names as people type them: the window's Hungarian captions in any case, with or
// without accents ("Vörös", "voros"), pink's "Rózsaszín", the English names and a few other
// words (piros, lila, narancssárga, purple).

#include "markings/colours.h"

#include <optional>
#include <string_view>
#include <vector>

namespace markings {

// The colour a name names, or nullopt for a word that names no colour.
std::optional<colourcode::ColourIndex> colourNamed(std::string_view word);

// Every name colourNamed knows, as written: each colour's caption, then the other names. The
// shells' completions offer these (tests/completions holds their lists to it).
std::vector<std::string_view> colourNames();

} // namespace markings
