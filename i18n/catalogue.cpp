// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/catalogue.h"

#include "embedded.h"
#include "tags.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace i18n {

namespace {

// The magic number, revision, count and the two tables' offsets; the hash table after them
// is not needed for a binary search.
constexpr std::size_t headerSize = 28;
constexpr std::array<unsigned char, 4> littleEndianMagic{0xde, 0x12, 0x04, 0x95};
constexpr std::array<unsigned char, 4> bigEndianMagic{0x95, 0x04, 0x12, 0xde};

// A plural's original is "singular\0plural", and msgfmt sorts it by its singular.
std::string_view keyOf(std::string_view original)
{
    return original.substr(0, original.find('\0'));
}

// `stored` against the pieces joined, byte by byte as unsigned chars (as strcmp, by which
// msgfmt sorts), without joining them.
int compareJoined(std::string_view stored, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) {
        const std::string_view head = stored.substr(0, piece.size());
        if (const int order = head.compare(piece); order != 0)
            return order;
        stored.remove_prefix(head.size());
    }
    return stored.empty() ? 0 : 1;
}

std::optional<PluralForms> pluralFormsOf(std::string_view header)
{
    constexpr std::string_view name = "Plural-Forms:";
    while (!header.empty()) {
        const std::size_t end = header.find('\n');
        const std::string_view line = header.substr(0, end);
        if (line.starts_with(name))
            return PluralForms::parse(line.substr(name.size()));
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
    }
    return std::nullopt;
}

} // namespace

Catalogue::Catalogue(std::span<const unsigned char> image) : image_(image) { }

std::optional<Catalogue> Catalogue::read(std::span<const unsigned char> image)
{
    if (image.size() < headerSize)
        return std::nullopt;
    Catalogue catalogue(image);
    const auto starts = [&image](const std::array<unsigned char, 4> &magic) {
        return std::equal(magic.begin(), magic.end(), image.begin());
    };
    if (starts(bigEndianMagic))
        catalogue.bigEndian_ = true;
    else if (!starts(littleEndianMagic))
        return std::nullopt;
    // A major revision above 1 would be a format this reader does not know.
    if (catalogue.word(4) >> 16 > 1)
        return std::nullopt;

    const std::uint64_t count = catalogue.word(8);
    const std::uint64_t originals = catalogue.word(12);
    const std::uint64_t translations = catalogue.word(16);
    if (originals + 8 * count > image.size() || translations + 8 * count > image.size())
        return std::nullopt;
    catalogue.count_ = static_cast<std::size_t>(count);
    catalogue.originals_ = static_cast<std::size_t>(originals);
    catalogue.translations_ = static_cast<std::size_t>(translations);
    for (std::size_t index = 0; index < catalogue.count_; ++index) {
        for (const std::size_t table : {catalogue.originals_, catalogue.translations_}) {
            const std::uint64_t length = catalogue.word(table + 8 * index);
            const std::uint64_t offset = catalogue.word(table + 8 * index + 4);
            // Every string ends with a NUL, which a truncated image has lost.
            if (offset + length >= image.size() || image[static_cast<std::size_t>(offset + length)] != 0)
                return std::nullopt;
        }
        if (index > 0
            && keyOf(catalogue.string(catalogue.originals_, index - 1))
                >= keyOf(catalogue.string(catalogue.originals_, index)))
            return std::nullopt;
    }

    if (catalogue.count_ > 0 && keyOf(catalogue.string(catalogue.originals_, 0)).empty())
        catalogue.header_ = catalogue.string(catalogue.translations_, 0);
    if (const std::optional<PluralForms> forms = pluralFormsOf(catalogue.header_))
        catalogue.pluralForms_ = *forms;
    return catalogue;
}

std::uint32_t Catalogue::word(std::size_t offset) const
{
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        const std::size_t at = bigEndian_ ? offset + byte : offset + 3 - byte;
        value = (value << 8) | image_[at];
    }
    return value;
}

// The index-th string of the table of originals or of translations, which read() checked.
std::string_view Catalogue::string(std::size_t table, std::size_t index) const
{
    const std::size_t length = word(table + 8 * index);
    const std::size_t offset = word(table + 8 * index + 4);
    return {reinterpret_cast<const char *>(image_.data() + offset), length};
}

std::optional<std::string_view> Catalogue::translation(
    std::optional<std::string_view> context, std::string_view message) const
{
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::string_view key = keyOf(string(originals_, middle));
        const int order
            = context ? compareJoined(key, {*context, "\x04", message}) : compareJoined(key, {message});
        if (order == 0)
            return string(translations_, middle);
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

std::optional<std::string_view> Catalogue::find(std::string_view message) const
{
    if (const std::optional<std::string_view> text = translation(std::nullopt, message))
        return keyOf(*text);
    return std::nullopt;
}

std::optional<std::string_view> Catalogue::find(std::string_view context, std::string_view message) const
{
    if (const std::optional<std::string_view> text = translation(context, message))
        return keyOf(*text);
    return std::nullopt;
}

std::optional<std::string_view> Catalogue::findPlural(std::string_view singular, unsigned long count) const
{
    std::optional<std::string_view> forms = translation(std::nullopt, singular);
    if (!forms)
        return std::nullopt;
    // The forms follow one another, each ended by a NUL but the last.
    for (unsigned long form = pluralForms_.index(count); form > 0; --form) {
        const std::size_t end = forms->find('\0');
        if (end == std::string_view::npos)
            return std::nullopt;
        forms = forms->substr(end + 1);
    }
    return keyOf(*forms);
}

const Catalogue *builtInCatalogue(Language language)
{
    // Read at the first call, once for every language; the images live as long as the program.
    static const auto catalogues = [] {
        std::array<std::optional<Catalogue>, languageTags.size()> read;
        for (std::size_t index = 0; index < languageTags.size(); ++index) {
            for (const embedded::Image &image : embedded::images()) {
                if (image.language == languageTags[index].code)
                    read[index] = Catalogue::read(image.bytes());
            }
        }
        return read;
    }();
    for (std::size_t index = 0; index < languageTags.size(); ++index) {
        if (languageTags[index].language == language && catalogues[index])
            return &*catalogues[index];
    }
    return nullptr;
}

} // namespace i18n
