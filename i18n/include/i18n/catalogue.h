// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A compiled GNU message catalogue (a .mo file, as msgfmt writes it) read in place: the image
// is checked once, and every lookup is a binary search over its sorted originals that
// allocates nothing. The texts it returns point into the image, which must outlive them.

#include "i18n/language.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace i18n {

// How a language counts: the Plural-Forms header's "nplurals=N; plural=EXPRESSION;", the
// expression in the C subset gettext uses (n, integers, ! * / % + - < > <= >= == != && || ?:
// and parentheses), evaluated in unsigned long as gettext does; a division by zero gives 0.
class PluralForms {
public:
    // English's rule, nplurals=2; plural=(n != 1).
    PluralForms();
    // The rule a Plural-Forms value states; nullopt where it is not one. The rule keeps a view
    // of `value`'s expression.
    static std::optional<PluralForms> parse(std::string_view value);

    unsigned long count() const { return count_; }
    // The form for `n`: 0 for a result outside 0 to count() - 1, as gettext takes it.
    unsigned long index(unsigned long n) const;

private:
    PluralForms(unsigned long count, std::string_view expression);

    unsigned long count_;
    std::string_view expression_;
};

class Catalogue {
public:
    // The catalogue in `image`, little- or big-endian; nullopt where the image is not a .mo
    // file whose tables and strings (each ended by a NUL) lie inside it and whose originals
    // are sorted.
    static std::optional<Catalogue> read(std::span<const unsigned char> image);

    // The translation of a message, or of a message in a context (msgctxt); for a message with
    // a plural, its first form.
    std::optional<std::string_view> find(std::string_view message) const;
    std::optional<std::string_view> find(std::string_view context, std::string_view message) const;
    // The form the catalogue's plural rule picks for `count` of the message whose singular is
    // `singular`; nullopt where the message or that form is missing.
    std::optional<std::string_view> findPlural(std::string_view singular, unsigned long count) const;

    // The header entry (the translation of ""), empty where there is none.
    std::string_view header() const { return header_; }
    // The Plural-Forms header's rule; English's where it is missing or cannot be read.
    const PluralForms &pluralForms() const { return pluralForms_; }
    // How many messages it holds, the header entry included.
    std::size_t size() const { return count_; }

private:
    explicit Catalogue(std::span<const unsigned char> image);

    std::uint32_t word(std::size_t offset) const;
    std::string_view string(std::size_t table, std::size_t index) const;
    std::optional<std::string_view> translation(
        std::optional<std::string_view> context, std::string_view message) const;

    std::span<const unsigned char> image_;
    bool bigEndian_ = false;
    std::size_t count_ = 0;
    std::size_t originals_ = 0;
    std::size_t translations_ = 0;
    std::string_view header_;
    PluralForms pluralForms_;
};

// The catalogue of `language` built into the program from po/; nullptr for English, whose
// messages are the sources' own, and for a language po/LINGUAS does not list.
const Catalogue *builtInCatalogue(Language language);

} // namespace i18n
