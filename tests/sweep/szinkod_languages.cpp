// SPDX-License-Identifier: GPL-3.0-or-later
// szinkod over the sweep in English, Hungarian and the pseudo-language, in-process: the exit
// status is the same in every language, and so is JSON, byte for byte; and in the
// pseudo-language every line of text went through the catalogue, so that no text of szinkod's
// reaches a Hungarian user in English. Writes a line for each run that fails, and a count.
//
// Usage: szinkod_languages [--every N] [part...]   (every part without one; every Nth command
//        line of each part with --every)

#include "command.h"
#include "i18n/messages.h"
#include "markings/colours.h"
#include "pseudo_catalogue.h"
#include "sweep.h"
#include "wording/quoting.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sweep::Words;

struct Run {
    int status;
    std::string out, err;
};

Run run(const Words &words, const i18n::Messages &messages)
{
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out, err;
    const int status = szinkod::run(args, out, err, messages);
    return {status, out.str(), err.str()};
}

void eraseAll(std::string &text, std::string_view part)
{
    if (part.empty())
        return;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The line as the pseudo-language wrote it, less what goes through no catalogue on purpose:
// the text inside ⟦ ⟧ (the messages), szinkod's name, the user's words, the colours' captions,
// the window's quoted texts, and codes and series names. What is left must hold no word.
std::string untranslatedIn(std::string line, const Words &words)
{
    static constexpr std::string_view open = "\u27e6", close = "\u27e7";
    std::string outside;
    int depth = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, open.size(), open) == 0) {
            ++depth;
            i += open.size();
        } else if (line.compare(i, close.size(), close) == 0) {
            --depth;
            i += close.size();
        } else {
            if (depth == 0)
                outside += line[i];
            ++i;
        }
    }
    for (const std::string_view name : {"szinkod: ", "szinkod "})
        if (outside.starts_with(name)) {
            outside.erase(0, name.size());
            break;
        }
    for (const std::string &word : words) {
        eraseAll(outside, word);
        eraseAll(outside, wording::shownWord(word));
    }
    for (const auto colour : markings::markingColours)
        eraseAll(outside, markings::captionOf(colour));
    // A word is a run of two ASCII letters or more that holds a lower-case letter: codes
    // (4K7J, R47, E96) are upper case.
    std::string word;
    for (const char c : outside + " ") {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter) {
            word += c;
            continue;
        }
        if (word.size() >= 2 && word.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos
            && c != '"')
            return word;
        word.clear();
    }
    return {};
}

// The window's texts are the window's own, quoted: "kOhm".
std::string withoutQuotedTexts(std::string line)
{
    std::string result;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            result += c;
    }
    return result;
}

bool isJson(const Words &words)
{
    bool json = false;
    for (const std::string &word : words) {
        if (word == "--")
            break;
        json = json || word == "--json";
    }
    return json;
}

std::string shown(const Words &words)
{
    std::string line;
    for (const std::string &word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string_view> chosen(argv + 1, argv + argc);
    std::size_t every = 1;
    if (chosen.size() >= 2 && chosen.front() == "--every") {
        every = static_cast<std::size_t>(std::strtoul(std::string(chosen[1]).c_str(), nullptr, 10));
        chosen.erase(chosen.begin(), chosen.begin() + 2);
        if (every == 0)
            every = 1;
    }
    if (chosen.empty())
        for (const auto &[name, part] : sweep::parts)
            chosen.push_back(name);

    const i18n::Messages english(i18n::Language::English), hungarian(i18n::Language::Hungarian),
        pseudo(i18n::Language::English, &pseudoCatalogue());
    std::size_t runs = 0, failures = 0;
    const auto failed = [&failures](const Words &words, std::string_view what) {
        if (++failures <= 50)
            std::cout << "FAIL: szinkod " << shown(words) << ": " << what << '\n';
    };
    for (const std::string_view name : chosen) {
        const auto part = sweep::parts.find(name);
        if (part == sweep::parts.end()) {
            std::cerr << "szinkod_languages: no part " << name << '\n';
            return 2;
        }
        std::size_t seen = 0;
        part->second([&](const Words &words) {
            if (seen++ % every != 0)
                return;
            ++runs;
            const Run inEnglish = run(words, english), inHungarian = run(words, hungarian),
                      inPseudo = run(words, pseudo);
            if (inHungarian.status != inEnglish.status || inPseudo.status != inEnglish.status)
                failed(words, "the exit status differs between the languages");
            const bool version = !words.empty() && words.front() == "--version";
            if (isJson(words) && (inHungarian.out != inEnglish.out || inPseudo.out != inEnglish.out))
                failed(words, "the JSON differs between the languages");
            for (const std::string *text : {&inPseudo.out, &inPseudo.err}) {
                if (version || (text == &inPseudo.out && isJson(words)))
                    continue;
                std::istringstream lines(*text);
                for (std::string line; std::getline(lines, line);)
                    if (const auto word = untranslatedIn(withoutQuotedTexts(line), words); !word.empty())
                        failed(words, "\"" + word + "\" went through no catalogue in: " + line);
            }
        });
    }
    std::cout << "szinkod_languages: " << runs << " command lines in three languages, " << failures
              << " failures\n";
    return failures == 0 ? 0 : 1;
}
