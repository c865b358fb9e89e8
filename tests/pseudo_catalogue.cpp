// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo_catalogue.h"

#include <cstdlib>
#include <span>

// Made by embed_pseudo_catalogue() (tests/CMakeLists.txt).
std::span<const unsigned char> pseudoCatalogueImage();

const i18n::Catalogue &pseudoCatalogue()
{
    static const i18n::Catalogue catalogue = [] {
        const std::optional<i18n::Catalogue> read = i18n::Catalogue::read(pseudoCatalogueImage());
        // msgfmt --check made the image: a reader that refuses it is broken.
        if (!read)
            std::abort();
        return *read;
    }();
    return catalogue;
}
