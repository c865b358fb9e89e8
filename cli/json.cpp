// SPDX-License-Identifier: GPL-3.0-or-later
#include "json.h"

namespace szinkod {

std::string jsonString(std::string_view text)
{
    constexpr char hexDigits[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            quoted += std::string("\\u00") + hexDigits[byte >> 4] + hexDigits[byte & 0xf];
            continue;
        }
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

JsonObject &JsonObject::add(std::string_view key, std::string value)
{
    fields_.emplace_back(key, std::move(value));
    return *this;
}

JsonObject &JsonObject::append(const JsonObject &other)
{
    fields_.insert(fields_.end(), other.fields_.begin(), other.fields_.end());
    return *this;
}

JsonObject JsonObject::nulled() const
{
    JsonObject object;
    for (const auto &field : fields_)
        object.add(field.first, std::string(jsonNull));
    return object;
}

std::string JsonObject::fieldsText() const
{
    std::string json;
    for (const auto &[key, value] : fields_)
        json += (json.empty() ? "" : ",") + jsonString(key) + ":" + value;
    return json;
}

std::string JsonObject::text() const
{
    return "{" + fieldsText() + "}";
}

std::string jsonBool(bool value)
{
    return value ? "true" : "false";
}

std::string jsonArray(const std::vector<std::string> &items)
{
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        json += (i ? "," : "") + items[i];
    return json + "]";
}

} // namespace szinkod
