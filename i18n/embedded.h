// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogues of po/LINGUAS as compiled into the library (cmake/Messages.cmake makes
// embedded_catalogues.cpp and one file of bytes for each).

#include <span>
#include <string_view>

namespace i18n::embedded {

struct Image {
    std::string_view language; // as po/LINGUAS names it: "hu"
    std::span<const unsigned char> (*bytes)();
};

std::span<const Image> images();

} // namespace i18n::embedded
