// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <ostream>

namespace szinkod {

int fail(std::ostream &err, std::string_view message)
{
    err << "szinkod: " << message << "\n";
    return 2;
}

} // namespace szinkod
