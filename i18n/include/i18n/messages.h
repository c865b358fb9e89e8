// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages szinkod and the page show, in the user's language: English is the source
// language, written in the code; every other language is a catalogue compiled from po/ into
// the program, so that Linux, Windows, node and the browser read the same bytes the same way.
//
// Mark a message for xgettext with tr(), trc() (with a context) or trn() (with a plural), and
// a message with arguments by passing the translated pattern to format(): "%s" takes the next
// argument, "%2$s" the second, "%%" is a percent sign.

#include "i18n/language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace i18n {

class Catalogue;

class Messages {
public:
    // The language's own catalogue, built into the program; English has none.
    explicit Messages(Language language);
    // Another catalogue (a test's), with the typography of `typography`; null for none.
    Messages(Language typography, const Catalogue *catalogue);

    Language language() const { return language_; }

    std::string_view tr(std::string_view message) const;
    std::string_view trc(std::string_view context, std::string_view message) const;
    // The form for `count` of a message with a singular and a plural, as the language counts.
    std::string_view trn(std::string_view singular, std::string_view plural, unsigned long count) const;

    // A decimal number as "4700" or "0.25" written in the language: "0,25" in Hungarian.
    std::string number(std::string_view decimal) const;
    // A count in the language's digits, its thousands set apart: "1,053,000" in English,
    // "1 053 000" in Hungarian (with no-break spaces, and none in four digits: "1170").
    std::string count(unsigned long long count) const;

private:
    Language language_;
    const Catalogue *catalogue_;
};

// The pattern with its %s, %N$s and %% directives filled in; a directive without an argument
// is left out.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace i18n
