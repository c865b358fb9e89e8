// SPDX-License-Identifier: GPL-3.0-or-later
// The window view's own module: the window's state behind a few C functions, apart from the
// markings view's larger module (bindings.cpp), so that the page's first pick waits for no
// more than this. web/site/window-state.js gives it to the page as an object. The module holds
// the one window the page shows, as the window's program does.

#include "window_state.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

page::WindowState &window()
{
    static page::WindowState state;
    return state;
}

} // namespace

extern "C" {

// A cell's click: 1 where the band offers the colour, 0 for an inactive cell.
EMSCRIPTEN_KEEPALIVE int window_pick(int band, int colour)
{
    return window().pick(band, colour) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void window_evaluate()
{
    window().evaluate();
}

EMSCRIPTEN_KEEPALIVE int window_box_count()
{
    return colourcode::boxCount;
}

// Box 1 (Edit1) to 8, as UTF-8, until the next click.
EMSCRIPTEN_KEEPALIVE const char *window_box_text(int number)
{
    if (number < 1 || number > colourcode::boxCount)
        return "";
    return window().boxes().text(static_cast<colourcode::Box>(number)).c_str();
}

// The boxes the last click wrote: bit 0 for Edit1, up to bit 7 for Edit8.
EMSCRIPTEN_KEEPALIVE int window_written()
{
    int mask = 0;
    for (int number = 1; number <= colourcode::boxCount; ++number)
        if (window().wrote(static_cast<colourcode::Box>(number)))
            mask |= 1 << (number - 1);
    return mask;
}

// What the last "OK" gave, in the window's captions, until the next call.
EMSCRIPTEN_KEEPALIVE const char *window_result()
{
    static std::string said;
    said = window().result();
    return said.c_str();
}
}
