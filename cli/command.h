// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The szinkod command, apart from main() so that tests can run it in-process: read three to
// six band colours (with look-alike alternatives) or a printed code, or encode a value.

#include "i18n/messages.h"

#include <iosfwd>
#include <span>
#include <string_view>

namespace szinkod {

// Runs one command line (without the program name), its text in the language of `messages`.
// Returns the exit status: 0, or 2 for bad input, which writes one line to `err` and nothing
// to `out`.
int run(std::span<const std::string_view> args, std::ostream &out, std::ostream &err,
    const i18n::Messages &messages);

// The same in English, the language szinkod is written in.
int run(std::span<const std::string_view> args, std::ostream &out, std::ostream &err);

// The exit status once the output has been flushed and closed: a run that succeeded but whose
// output was not written (`error` is the errno of the failure, or 0) fails with 1 and one line
// on `err`.
int finish(int status, bool outputWritten, int error, std::ostream &err, const i18n::Messages &messages);

} // namespace szinkod
