// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What szinkod writes: readings, listings, markings and printed codes, each as text in the
// user's language or as JSON, which is the same in every language, and error lines.

#include "i18n/messages.h"
#include "markings/codereading.h"
#include "markings/reading.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace szinkod {

using markings::Marking;

// Writes one error line and returns the exit status of bad input, 2.
int fail(std::ostream &err, std::string_view message);

// One run's output; each call writes one whole answer.
class Output {
public:
    virtual ~Output() = default;

    // A reading with the reading from the other end, or why there is none.
    virtual void reading(const markings::SingleReading &single) = 0;
    virtual void listing(const markings::Listing &listing) = 0;
    // The colours of a marking, band 1 first, - for a band left unpicked.
    virtual void marking(const Marking &marking) = 0;
    // Every way a printed code reads.
    virtual void code(std::string_view word, std::span<const markings::CodeReading> readings) = 0;
};

std::unique_ptr<Output> textOutput(std::ostream &out, const i18n::Messages &messages);
std::unique_ptr<Output> jsonOutput(std::ostream &out);

} // namespace szinkod
