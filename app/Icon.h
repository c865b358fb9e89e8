// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's picture: a 32 x 32, 16-colour drawing of a resistor, with a 16 x 16 redrawing
// of it. Every other size is the drawing's pixels enlarged whole and cut to size, so that every
// copy (window, desktop menu, program file) matches and stays crisp.

#include <QImage>

#include <array>

inline constexpr int iconDrawnSize = 32;

// The sizes of the committed icon files: the desktop icon theme's PNGs, the images inside
// the Windows .ico, and the web page's home-screen icons (icons/web/, kept out of the desktop
// theme's folder, whose every PNG is installed).
inline constexpr std::array desktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr std::array windowsIconSizes = {16, 24, 32, 48, 64, 256};
inline constexpr std::array webIconSizes = {192, 512};

// The icon at `size` pixels square.
QImage resistorIcon(int size = iconDrawnSize);
