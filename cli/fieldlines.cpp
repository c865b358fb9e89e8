// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldlines.h"

#include <ostream>
#include <string>

namespace szinkod {

void writeField(std::ostream &out, std::string_view label, std::string_view value)
{
    const std::size_t padding = label.size() < valueColumn ? valueColumn - label.size() : 1;
    out << label << std::string(padding, ' ') << value << "\n";
}

} // namespace szinkod
