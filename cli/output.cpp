// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <ostream>

namespace szinkod {

int fail(std::ostream &err, const std::string &message)
{
    err << "szinkod: " << message << "\n";
    return 2;
}

std::unique_ptr<Output> outputFor(const Options &options, std::ostream &out)
{
    return options.json ? jsonOutput(out) : textOutput(out);
}

} // namespace szinkod
