#pragma once

// An independent reference for the value and unit texts, in exact integer arithmetic:
// no floating point, no shared code with the program.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace oracle {

struct Reading {
    std::string value;
    std::string unit;
};

// Digits of bands 1 to 3 (nullopt = unpicked) and the band-4 code (0 = unpicked, 1..12).
inline Reading expectedReading(std::optional<int> digit1, std::optional<int> digit2,
                               std::optional<int> digit3, int multiplierCode)
{
    std::int64_t number = 0;
    for (const auto &digit : {digit1, digit2, digit3})
        if (digit)
            number = number * 10 + *digit;

    // Work in thousandths of the unit: the value is number * 10^(code - 3),
    // so in thousandths it is number * 10^code, always a whole number.
    std::int64_t thousandths = number;
    for (int i = 0; i < multiplierCode; ++i)
        thousandths *= 10;

    static constexpr std::array<const char *, 4> units = {"Ohm", "kOhm", "MOhm", "GOhm"};
    std::size_t step = 0;
    while (thousandths > 1000 * 1000) {
        if (thousandths % 1000 != 0)
            return {"inexact", "inexact"}; // would mean the oracle itself is wrong
        thousandths /= 1000;
        ++step;
    }

    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    std::string value = std::to_string(thousandths / 1000) + "." + fraction;
    if (value.size() < 7)
        value.insert(0, 7 - value.size(), ' ');
    return {value, step < units.size() ? units[step] : "out of range"};
}

} // namespace oracle
