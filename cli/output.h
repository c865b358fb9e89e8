// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What szinkod writes: readings, listings, markings and printed codes, each as text or as
// JSON through one writer, and error lines.

#include "options.h"
#include "printed.h"
#include "reading.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace szinkod {

// Writes one error line and returns the exit status of bad input, 2.
int fail(std::ostream &err, const std::string &message);

// One run's output; each call writes one whole answer.
class Output {
public:
    virtual ~Output() = default;

    // A reading with the reading from the other end, or why there is none. `fromOtherEnd`
    // says that the marking as written is no valid reading and `reading` is the marking
    // reversed, so `reversal` is the marking as written.
    virtual void reading(const Reading &reading, const Reversal &reversal, bool fromOtherEnd) = 0;
    virtual void listing(const Listing &listing) = 0;
    // The colours of a marking, band 1 first, - for a band left unpicked.
    virtual void marking(const Marking &marking) = 0;
    // Every way a printed code reads.
    virtual void code(std::string_view word, std::span<const CodeReading> readings) = 0;
};

std::unique_ptr<Output> textOutput(std::ostream &out);
std::unique_ptr<Output> jsonOutput(std::ostream &out);

// The writer the options ask for.
std::unique_ptr<Output> outputFor(const Options &options, std::ostream &out);

} // namespace szinkod
