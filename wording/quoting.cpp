// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/quoting.h"

namespace wording {

namespace {

// Words longer than this are shortened in error lines.
constexpr std::size_t longestShownWord = 40;

// The length of the UTF-8 sequence at the start of `text`, or 0 where it is not one.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;  // no overlong forms
        high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

// The code point of one whole UTF-8 sequence.
char32_t codePoint(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t point = sequence.size() == 1 ? lead : lead & (0x7f >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3f);
    return point;
}

// Bidirectional embeddings, overrides and isolates, zero-width characters and marks, the
// line and paragraph separators, and the byte-order mark.
bool isInvisible(char32_t point)
{
    return (point >= 0x200b && point <= 0x200f) || (point >= 0x202a && point <= 0x202e)
        || (point >= 0x2066 && point <= 0x2069) || point == 0x2028 || point == 0x2029 || point == 0xfeff;
}

// Hex digits in lower case, in \u and \x escapes alike.
constexpr char hexDigits[] = "0123456789abcdef";

std::string hex4(char32_t point)
{
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4)
        text += hexDigits[(point >> shift) & 0xf];
    return text;
}

// `prefix` and the byte in two hex digits.
std::string escaped(std::string_view prefix, unsigned char byte)
{
    return std::string(prefix) + hexDigits[byte >> 4] + hexDigits[byte & 0xf];
}

} // namespace

std::string shownWord(std::string_view word)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size(); ++characters) {
        if (characters == longestShownWord)
            return shown + "... (" + std::to_string(word.size()) + " bytes)";
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += c == '\\' ? "\\\\" : std::string(1, static_cast<char>(c));
            ++i;
        } else if (c == '\n' || c == '\t' || c == '\r') {
            shown += c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r";
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? utf8Length(word.substr(i)) : 0; length != 0) {
            // U+0080..U+009F are control characters too, and the invisible characters that
            // reorder or hide text would make the line show other than what it holds.
            const char32_t point = codePoint(word.substr(i, length));
            shown += point < 0xa0 || isInvisible(point) ? "\\u" + hex4(point)
                                                        : std::string(word.substr(i, length));
            i += length;
        } else {
            shown += escaped("\\x", c);
            ++i;
        }
    }
    return shown;
}

std::string quoted(std::string_view word, const i18n::Messages &messages)
{
    // TRANSLATORS: a word the user typed, quoted in a message.
    return i18n::format(messages.tr("'%s'"), {shownWord(word)});
}

} // namespace wording
