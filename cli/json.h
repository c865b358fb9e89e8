// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way szinkod writes JSON: objects of named fields in the order added, and arrays.

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace szinkod {

// A JSON string of the text.
std::string jsonString(std::string_view text);

// An object built field by field; each value is JSON text already (a number, a string from
// jsonString, an object or an array).
class JsonObject {
public:
    JsonObject &add(std::string_view key, std::string value);
    // The fields of `other` after these.
    JsonObject &append(const JsonObject &other);
    // The same keys, each null: where a reading is absent, its fields are still there.
    JsonObject nulled() const;
    std::string text() const;

    // Writes the object with a last field `key`: an array of toJson(item) for each item,
    // written one at a time, as a listing may be too long to hold in memory twice.
    template<typename Items, typename ToJson>
    void writeWithArray(std::ostream &out, std::string_view key, const Items &items, ToJson toJson) const
    {
        out << "{" << fieldsText() << (fields_.empty() ? "" : ",") << jsonString(key) << ":[";
        bool first = true;
        for (const auto &item : items) {
            out << (first ? "" : ",") << toJson(item);
            first = false;
        }
        out << "]}";
    }

private:
    std::string fieldsText() const;

    std::vector<std::pair<std::string, std::string>> fields_;
};

inline constexpr std::string_view jsonNull = "null";

std::string jsonBool(bool value);

// An array of values that are JSON text already.
std::string jsonArray(const std::vector<std::string> &items);

} // namespace szinkod
