// SPDX-License-Identifier: GPL-3.0-or-later
// Runs szinkod in-process over a fixed sweep of command lines and writes a transcript of each
// run (the words, standard output, standard error and status) to standard output. Two builds
// that give the same transcript behave the same over the sweep, whatever changed inside them:
// it proves a refactoring byte for byte, or another compiler's build against the native one.
//
// Usage: szinkod_sweep [--language en|hu] [part...]   (every part without one; --list names them)

#include "command.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "sweep.h"

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sweep::Words;

void runOne(const Words &words, const i18n::Messages &messages)
{
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = szinkod::run(args, out, err, messages);
    std::string line = "$";
    for (const std::string &word : words)
        line += ' ' + (word.empty() || word.find(' ') != std::string::npos ? "'" + word + "'" : word);
    std::cout << line << '\n' << out.str() << "[stderr]\n" << err.str() << "[status " << status << "]\n";
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string_view> chosen(argv + 1, argv + argc);
    if (chosen.size() == 1 && chosen.front() == "--list") {
        for (const auto &[name, part] : sweep::parts)
            std::cout << name << '\n';
        return 0;
    }
    i18n::Language language = i18n::Language::English;
    if (chosen.size() >= 2 && chosen.front() == "--language") {
        const auto named = i18n::languageOfTag(chosen[1]);
        if (!named) {
            std::cerr << "szinkod_sweep: no language " << chosen[1] << '\n';
            return 2;
        }
        language = *named;
        chosen.erase(chosen.begin(), chosen.begin() + 2);
    }
    const i18n::Messages messages(language);
    if (chosen.empty())
        for (const auto &[name, part] : sweep::parts)
            chosen.push_back(name);
    for (const std::string_view name : chosen) {
        const auto part = sweep::parts.find(name);
        if (part == sweep::parts.end()) {
            std::cerr << "szinkod_sweep: no part " << name << "; --list names them\n";
            return 2;
        }
        std::cout << "# " << name << '\n';
        part->second([&messages](const Words &words) { runOne(words, messages); });
    }
    return std::cout.flush() ? 0 : 1;
}
