// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sweep's command lines, in parts: every combination of band words at each length, printed
// codes, encodings, look-alike bands, and words and options szinkod refuses.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sweep {

using Words = std::vector<std::string>;
using Visit = std::function<void(const Words &)>;

// The parts by name, each calling its visit with every command line it holds.
extern const std::map<std::string, std::function<void(const Visit &)>, std::less<>> parts;

} // namespace sweep
