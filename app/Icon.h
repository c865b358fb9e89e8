#pragma once

// The program's picture: a 32 x 32, 16-colour drawing of a resistor. Larger sizes are the
// same pixels enlarged, so that every copy (window, desktop menu, program file) matches.

#include <QImage>

inline constexpr int iconDrawnSize = 32;

// The icon at `size` pixels square, `size` a multiple of the drawn size.
QImage resistorIcon(int size = iconDrawnSize);
