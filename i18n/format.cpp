// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/messages.h"

#include <algorithm>
#include <span>

namespace i18n {

std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::span<const std::string_view> values(arguments.begin(), arguments.size());
    std::string text;
    text.reserve(pattern.size());
    std::size_t next = 0;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t percent = pattern.find('%', at);
        text.append(pattern.substr(at, percent - at));
        if (percent == std::string_view::npos)
            break;
        const std::string_view rest = pattern.substr(percent + 1);
        if (rest.starts_with('%')) {
            text += '%';
            at = percent + 2;
            continue;
        }
        if (rest.starts_with('s')) {
            if (next < values.size())
                text.append(values[next]);
            ++next;
            at = percent + 2;
            continue;
        }
        // %N$s: the Nth argument, counted from 1.
        std::size_t digits = 0;
        std::size_t number = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
            // Past any call's arguments, a number stays past them.
            number = std::min<std::size_t>(number * 10 + static_cast<std::size_t>(rest[digits] - '0'), 1000);
            ++digits;
        }
        if (digits > 0 && rest.substr(digits).starts_with("$s")) {
            if (number >= 1 && number <= values.size())
                text.append(values[number - 1]);
            at = percent + 1 + digits + 2;
            continue;
        }
        // Anything else is no directive of ours, and stays as it is written.
        text += '%';
        at = percent + 1;
    }
    return text;
}

} // namespace i18n
