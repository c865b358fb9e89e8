// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/messages.h"

#include "i18n/catalogue.h"

#include <algorithm>

namespace i18n {

Messages::Messages(Language language) : Messages(language, builtInCatalogue(language)) { }

Messages::Messages(Language typography, const Catalogue *catalogue)
    : language_(typography), catalogue_(catalogue)
{
}

// An empty translation is an untranslated message, and "" is never looked up: its
// translation is the catalogue's header.
std::string_view Messages::tr(std::string_view message) const
{
    if (catalogue_ == nullptr || message.empty())
        return message;
    const std::optional<std::string_view> text = catalogue_->find(message);
    return text && !text->empty() ? *text : message;
}

std::string_view Messages::trc(std::string_view context, std::string_view message) const
{
    if (catalogue_ == nullptr || message.empty())
        return message;
    const std::optional<std::string_view> text = catalogue_->find(context, message);
    return text && !text->empty() ? *text : message;
}

std::string_view Messages::trn(std::string_view singular, std::string_view plural, unsigned long count) const
{
    if (catalogue_ != nullptr && !singular.empty()) {
        const std::optional<std::string_view> text = catalogue_->findPlural(singular, count);
        if (text && !text->empty())
            return *text;
    }
    return count == 1 ? singular : plural;
}

std::string Messages::number(std::string_view decimal) const
{
    std::string text(decimal);
    if (language_ == Language::Hungarian)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string Messages::count(unsigned long long count) const
{
    const std::string digits = std::to_string(count);
    const bool hungarian = language_ == Language::Hungarian;
    if (digits.size() <= (hungarian ? 4u : 3u))
        return digits;
    const std::string_view separator = hungarian ? "\u00a0" : ",";
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

} // namespace i18n
