// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace sweep {

namespace {

// Every band word the colour sweeps combine: the captions, pink, and a band not picked.
constexpr std::array<std::string_view, 14> bandWords = {"Ezüst", "Arany", "Fekete", "Barna", "Vörös",
    "Narancs", "Sárga", "Zöld", "Kék", "Ibolya", "Szürke", "Fehér", "Rózsaszín", "-"};

// Every `count`-word combination of the band words, the last word changing fastest; only
// every `step`th is run, with and without --json.
void combinations(std::size_t count, std::size_t step, const Visit &visit)
{
    // One index into bandWords per word of the line, all starting at 0, so the first combination
    // visited is "Ezüst" in every place.
    std::vector<std::size_t> at(count, 0);
    for (std::size_t n = 0;; ++n) {
        // Every combination is counted, but only every step-th is visited. For six words that is
        // 14^6 = 7,529,536 combinations; at step 97 the visited n are 0, 97, … up to 7,529,528,
        // which is 77,625 of them, each run twice.
        if (n % step == 0) {
            Words words;
            for (const std::size_t index : at)
                words.emplace_back(bandWords[index]);
            visit(words);
            // The same vector is reused for the second visit: --json is put in front of the words
            // already visited.
            words.insert(words.begin(), "--json");
            visit(words);
        }
        // Odometer step: the last index goes up by one, and on reaching 14 it goes back to 0 and
        // carries into the place before. For count 3, [0, 0, 13] becomes [0, 1, 0].
        std::size_t place = count;
        while (place > 0 && ++at[place - 1] == bandWords.size())
            at[--place] = 0;
        // A carry out of the first place means every combination has been visited. With count 0
        // the loop visits the single empty line once and stops here.
        if (place == 0)
            return;
    }
}

// The words are visited as given, then again on a copy with --json as the first word.
void withAndWithoutJson(const Words &words, const Visit &visit)
{
    visit(words);
    Words json = words;
    json.insert(json.begin(), "--json");
    visit(json);
}

// Pads with leading zeros to width and keeps a longer number whole, because min stops the pad
// count going below zero: digits(7, 3) is "007", digits(1234, 3) is "1234".
std::string digits(int number, int width)
{
    std::string text = std::to_string(number);
    return std::string(static_cast<std::size_t>(width) - std::min(text.size(), std::size_t(width)), '0')
        + text;
}

void printedCodes(const Visit &visit)
{
    // Every three-figure code from 000 to 999.
    for (int number = 0; number < 1000; ++number)
        withAndWithoutJson({digits(number, 3)}, visit);
    // Four-figure codes in steps of 7, from 0000 to 9996, which makes 1,429 of them.
    for (int number = 0; number < 10000; number += 7)
        withAndWithoutJson({digits(number, 4)}, visit);
    for (const std::string_view code : {"0", "00", "0000", "1", "47", "00000", "47000"})
        withAndWithoutJson({std::string(code)}, visit);
    // Two figures followed by an upper-case letter, 00A to 97Z. For 00, 11, …, 88 the lower-case
    // letter is also tried once, without --json.
    for (int number = 0; number <= 97; ++number)
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string code = digits(number, 2) + letter;
            withAndWithoutJson({code}, visit);
            if (number % 11 == 0)
                visit({digits(number, 2) + static_cast<char>(letter - 'A' + 'a')});
        }
    // Letter codes: the decimal point at every place of one to four figures, with and without a
    // tolerance letter, in either case.
    const std::array<std::string_view, 7> figures = {"1", "47", "4", "100", "220", "1000", "0"};
    // Each prefix letter is put before, inside and after each figure string. With "47" and K that
    // gives "K47", "4K7" and "47K", and each of these is tried with every tolerance suffix, the
    // empty one included.
    for (const std::string_view number : figures)
        for (const char prefix : std::string_view("RKMGTrkmgtXE"))
            for (std::size_t point = 0; point <= number.size(); ++point)
                for (const std::string_view tolerance :
                    {"", "J", "F", "B", "L", "P", "W", "C", "D", "G", "K", "M", "j", "A", "JJ"}) {
                    std::string code(number);
                    code.insert(point, 1, prefix);
                    withAndWithoutJson({code + std::string(tolerance)}, visit);
                }
}

void encodings(const Visit &visit)
{
    // Value words for --encode, covering several ways of writing the same value, out-of-range
    // values and malformed ones.
    const std::array<std::string_view, 40> values = {"0", "1", "4700", "4.7k", "4k7", "4K7", "2R2", "R47",
        "2.2M", "1G", "10G", "99G", "999G", "1000G", "2T2", "1T", "0.01", "0.001", "0.1", "0,47", "4.7 k",
        "4 k", "4k7Ω", "4700ohm", "4700 ohm", "1.5", "123", "1.23k", "1234", "4.75k", "12.3", "10", "100",
        "1e3", "-1", "k", "4.7kk", "000004700", "4700.000", "99999999999999999999"};
    const std::array<std::string_view, 16> tolerances = {
        "", "1", "2", "0.5", "0,25", "0.1", "0.05", "0.02", "0.01", "5", "10", "20", "5%", "3", "101", "x"};
    // An empty bands entry means the line carries no --bands option at all.
    for (const std::string_view bands : {"", "3", "4", "5", "6"})
        for (const std::string_view value : values)
            for (const std::string_view tolerance : tolerances) {
                Words words;
                if (!bands.empty())
                    words = {"--bands", std::string(bands)};
                words.emplace_back("--encode");
                words.emplace_back(value);
                if (!tolerance.empty())
                    words.emplace_back(tolerance);
                withAndWithoutJson(words, visit);
                // A further word is appended, only when there is no --bands or it is 6, because
                // only those lines run again with one more word.
                if (bands == "6" || bands.empty())
                    for (const std::string_view tempco :
                        {"250", "25", "1", "7", "25ppm", "25ppm/K", "25 ppm/K"}) {
                        Words six = words;
                        six.emplace_back(tempco);
                        withAndWithoutJson(six, visit);
                    }
            }
}

// Look-alike bands: ? at every place of every length, and alternatives written with /.
void alternatives(const Visit &visit)
{
    // Band words for a six-band marking; the first count of them make the shorter markings.
    const std::array<std::string_view, 6> marking = {"Barna", "Fekete", "Vörös", "Arany", "Barna", "Barna"};
    // For 3 to 6 bands, each place in turn gets ?, an alternative list that itself holds ?, and an
    // alternative of an unpicked band.
    for (std::size_t count = 3; count <= 6; ++count)
        for (std::size_t place = 0; place < count; ++place) {
            // The cast is needed because iterator arithmetic takes a signed difference while count
            // is a size_t.
            Words words(marking.begin(), marking.begin() + static_cast<std::ptrdiff_t>(count));
            words[place] = "?";
            withAndWithoutJson(words, visit);
            words[place] = "barna/vörös/?";
            withAndWithoutJson(words, visit);
            words[place] = "-/barna";
            withAndWithoutJson(words, visit);
        }
    // Fixed lines with empty, doubled and all-? alternatives; each is also run with --all in
    // front.
    for (const Words &words : std::vector<Words>{{"?", "?", "?"}, {"?", "?", "?", "?"},
             {"barna/vörös", "fekete", "fekete", "barna", "barna"}, {"sárga", "ibolya", "?", "arany"},
             {"?", "?", "fekete", "barna", "barna"}, {"arany/ezüst", "arany", "arany"},
             {"barna/", "fekete", "vörös"}, {"/", "fekete", "vörös"}, {"barna//vörös", "fekete", "vörös"},
             {"?/?", "fekete", "vörös"}, {"fekete/fehér", "fekete/fehér", "fekete/fehér", "fekete/fehér"}}) {
        // Each fixed line is run as written and with --json in front.
        withAndWithoutJson(words, visit);
        Words all = words;
        all.insert(all.begin(), "--all");
        withAndWithoutJson(all, visit);
    }
}

// Names as people type them, options, and words szinkod refuses.
void wordsAndOptions(const Visit &visit)
{
    // Spellings of colour names as typed: accentless, upper case and in other languages, plus
    // stray bytes, control characters and quotes. Each word stands first, before three valid band
    // words.
    for (const std::string_view name : {"voros", "VÖRÖS", "Vo\xcc\x88ro\xcc\x88s", "piros", "lila", "purple",
             "pink", "rozsaszin", "gray", "grey", "red", "GOLD", "silver", "szurke", "feher", "sarga", "zold",
             "kek", "ibolya", "narancs", "barna", "fekete", "arany", "ezust", "white", "black", "brown",
             "orange", "yellow", "green", "blue", "violet", "x", "", "vörö", "\xff", "\x80", "a\xc3",
             "\xe2\x80\x8b", "tab\tword", "new\nline", "\x1b[31m", "'quoted'", "\"", "\\", "Zöld\xcc\x88"})
        withAndWithoutJson({std::string(name), "fekete", "vörös", "arany"}, visit);
    // Whole command lines covering options, their misuse and too few or too many words; these are
    // visited once each, with no --json variant added.
    for (const Words &words :
        std::vector<Words>{{}, {"--help"}, {"-h"}, {"--version"}, {"--json"}, {"--all"}, {"--bands"},
            {"--bands", "7", "--encode", "1k"}, {"--bands=4", "--encode", "1k", "5"},
            {"--bands=9", "--encode", "1k"}, {"--bands", "--encode", "1k"}, {"--unknown"}, {"-x"},
            {"--", "--json", "fekete", "barna"}, {"--", "barna", "fekete", "vörös"},
            {"barna", "fekete", "vörös", "--json"}, {"barna", "fekete"},
            {"barna", "fekete", "vörös", "arany", "barna", "barna", "barna"},
            {"--bands", "4", "barna", "fekete", "vörös", "arany"}, {"--encode"},
            {"--encode", "1k", "1", "100", "extra"}, {"--bands", "5", "--encode", "1k", "1", "25"},
            {"--bands", "4", "--encode", "1k"}, {"--bands", "3", "--encode", "1k", "5"}, {"-100"}, {"-.5"},
            {"-,5"}, {"-"}, {"?"}, {"4K7J"}, {"01C"}, {"10R"}, {"472", "barna"}, {"--json", "--json", "472"},
            {"--all", "472"}, {"--encode", "--json", "4k7", "1"}, {"fekete"}, {"black"}, {"--json", "fekete"},
            {"fekete/barna"}, {"barna"}, {"narancssárga", "fehér", "barna"}, {"1L5"}, {"L47"}, {"1L5J"},
            {"--encode", " 4.7k ", "\u00b15%"}, {"--encode", "0"}, {"--bands", "6", "--encode", "0"},
            {"--encode", "0", "1"}, {"barna", "fekete", "fekete", "barna", "arany"},
            {"--json", "barna", "fekete", "fekete", "rózsaszín", "ezüst", "barna"}}) {
        visit(words);
    }
}

} // namespace

// The std::less<> comparator lets the mains call find with a string_view. The map walks its names
// in sorted order, so running every part goes from alternatives through to words, not in the order
// written here.
const std::map<std::string, std::function<void(const Visit &)>, std::less<>> parts = {
    {"five", [](const Visit &visit) { combinations(5, 1, visit); }},
    {"three", [](const Visit &visit) { combinations(3, 1, visit); }},
    {"four", [](const Visit &visit) { combinations(4, 1, visit); }},
    {"six", [](const Visit &visit) { combinations(6, 97, visit); }},
    {"printed", printedCodes},
    {"encode", encodings},
    {"alternatives", alternatives},
    {"words", wordsAndOptions},
};

} // namespace sweep
