// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's only way out: it writes display texts into numbered boxes and never reads them.
// A box the core does not write keeps whatever it showed.

#include "colourcode/band.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace colourcode {

// Numbered as the window's boxes Edit1 to Edit8.
enum class Box : int {
    Band1 = 1, // the band boxes, one under each grid column
    Band2 = 2,
    Band3 = 3,
    Band4 = 4,
    Band5 = 5,
    Value = 6,
    Tolerance = 7,
    Unit = 8,
};

inline constexpr int boxCount = 8;

// The box under the band's grid column.
constexpr Box boxOf(Band band)
{
    return static_cast<Box>(numberOf(band));
}

// The box's place in an array of the eight: 0 for Band1.
constexpr std::size_t indexOf(Box box)
{
    return static_cast<std::size_t>(box) - 1;
}

class BoxWriter {
public:
    virtual ~BoxWriter() = default;
    virtual void setBoxText(Box box, std::string_view text) = 0;

protected:
    BoxWriter() = default;
    BoxWriter(const BoxWriter &) = default;
    BoxWriter &operator=(const BoxWriter &) = default;
};

// Eight boxes that keep what was last written to them, empty at start: the window's boxes
// without the window. They are reached by Box alone; the array's own numbering stays inside.
class BoxTexts final : public BoxWriter {
public:
    void setBoxText(Box box, std::string_view text) override { texts_.at(indexOf(box)).assign(text); }
    const std::string &text(Box box) const { return texts_.at(indexOf(box)); }

    friend bool operator==(const BoxTexts &a, const BoxTexts &b) { return a.texts_ == b.texts_; }

private:
    std::array<std::string, boxCount> texts_;
};

} // namespace colourcode
