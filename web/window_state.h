// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window holds between clicks, without the window: its cells' picks and "OK", the
// eight boxes' texts, and which boxes the last click wrote. The page writes only those, so a box
// the core leaves alone keeps what it shows, typed text too, as in the window.

#include "colourcode/boxes.h"
#include "colourcode/evaluation.h"
#include "colourcode/selection.h"
#include "window_page.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace page {

class WindowState final : private colourcode::BoxWriter {
public:
    // A cell's click: band 1 to 5, colour 0 (silver) to 11 (white). False for a colour the band
    // does not offer (an inactive cell), which changes nothing.
    bool pick(int band, int colour)
    {
        written_.fill(false);
        const auto place = static_cast<colourcode::Band>(band);
        return colourcode::isWindowBand(place) && colourcode::pick(selection_, *this, place, colour);
    }

    // "OK".
    void evaluate()
    {
        written_.fill(false);
        colourcode::evaluate(selection_, UnitIndex, *this);
    }

    const colourcode::BoxTexts &boxes() const { return texts_; }
    bool wrote(colourcode::Box box) const { return written_[colourcode::indexOf(box)]; }

    // What "OK" gave, for a screen reader: the value, its unit, and the tolerance where "OK"
    // wrote it.
    std::string result() const { return resultSentence(texts_, wrote(colourcode::Box::Tolerance)); }

private:
    void setBoxText(colourcode::Box box, std::string_view text) override
    {
        texts_.setBoxText(box, text);
        written_[colourcode::indexOf(box)] = true;
    }

    colourcode::SelectionState selection_;
    std::int32_t UnitIndex = 0; // the window's prefix counter
    colourcode::BoxTexts texts_;
    std::array<bool, colourcode::boxCount> written_{};
};

} // namespace page
