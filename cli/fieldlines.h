// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way szinkod writes text: a line a field, the label in a column of its own so that
// the values line up ("ohms       4700"), in the language's words.

#include "i18n/messages.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string_view>

namespace szinkod {

enum class Field {
    Read,
    Value,
    Unit,
    Tolerance,
    Reading,
    Ohms,
    Range,
    Iec,
    Series,
    Tempco,
    Window,
    Reversed,
    Standard,
    Readings,
    Other,
    Code,
    FourBand,
    FiveBand,
    Ambiguous,
};
inline constexpr std::size_t fieldCount = static_cast<std::size_t>(Field::Ambiguous) + 1;

class FieldLines {
public:
    FieldLines(std::ostream &out, const i18n::Messages &messages);

    void write(Field field, std::string_view value) const;
    // The label as the language writes it, for values that name a field.
    std::string_view label(Field field) const { return labels_[static_cast<std::size_t>(field)]; }
    // Where the values start: two spaces after the longest label.
    std::size_t valueColumn() const { return valueColumn_; }

private:
    std::ostream &out_;
    std::array<std::string_view, fieldCount> labels_;
    std::size_t valueColumn_ = 0;
};

// The columns a UTF-8 text takes on a terminal: one a character.
std::size_t displayWidth(std::string_view text);

} // namespace szinkod
