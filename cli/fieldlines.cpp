// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldlines.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace szinkod {

namespace {

std::array<std::string_view, fieldCount> labelsIn(const i18n::Messages &messages)
{
    // TRANSLATORS: the labels of szinkod's lines, one word each where the language can.
    return {messages.trc("field", "read"), messages.trc("field", "value"), messages.trc("field", "unit"),
        messages.trc("field", "tolerance"), messages.trc("field", "reading"), messages.trc("field", "ohms"),
        messages.trc("field", "range"), messages.trc("field", "iec"), messages.trc("field", "series"),
        messages.trc("field", "tempco"), messages.trc("field", "window"), messages.trc("field", "reversed"),
        messages.trc("field", "standard"), messages.trc("field", "readings"), messages.trc("field", "other"),
        messages.trc("field", "code"), messages.trc("field", "four-band"), messages.trc("field", "five-band"),
        messages.trc("field", "ambiguous")};
}

} // namespace

std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

FieldLines::FieldLines(std::ostream &out, const i18n::Messages &messages)
    : out_(out), labels_(labelsIn(messages))
{
    for (const std::string_view label : labels_)
        valueColumn_ = std::max(valueColumn_, displayWidth(label) + 2);
}

void FieldLines::write(Field field, std::string_view value) const
{
    const std::string_view text = label(field);
    const std::size_t width = displayWidth(text);
    const std::size_t padding = width < valueColumn_ ? valueColumn_ - width : 1;
    out_ << text << std::string(padding, ' ') << value << "\n";
}

} // namespace szinkod
