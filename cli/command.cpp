// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include "encoding.h"
#include "escaping.h"
#include "help.h"
#include "identity.h"
#include "options.h"
#include "output.h"
#include "printed.h"
#include "reading.h"

#include "markings/text.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace szinkod {

int run(std::span<const std::string_view> args, std::ostream &out, std::ostream &err)
{
    Options options;
    std::vector<std::string_view> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A word like -100 is a negative number, which the value's reader refuses, not an option.
        const bool number = arg.size() > 1 && (markings::isDigit(arg[1]) || arg[1] == '.' || arg[1] == ',');
        if (optionsEnded || arg == "-" || !arg.starts_with("-") || number) {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            out << helpText();
            return 0;
        } else if (arg == "--version") {
            out << "szinkod " << identity::version << "\n";
            return 0;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--all") {
            options.all = true;
        } else if (arg == "--encode") {
            options.encoding = true;
        } else if (arg == "--bands" || arg.starts_with("--bands=")) {
            const std::string_view count
                = arg == "--bands" ? (i + 1 < args.size() ? args[++i] : std::string_view{}) : arg.substr(8);
            if (count.size() != 1 || count[0] < '3' || count[0] > '6')
                return fail(err, "--bands takes 3, 4, 5 or 6, not " + quoted(count));
            options.bands = static_cast<std::size_t>(count[0] - '0');
        } else {
            return fail(err, "unknown option " + quoted(arg) + "; see --help");
        }
    }
    if (options.encoding)
        return encode(words, options, out, err);
    if (words.size() == 1 && isCodeWord(words.front()))
        return readCode(words.front(), options, out, err);
    return decode(words, options, out, err);
}

int finish(int status, bool outputWritten, int error, std::ostream &err)
{
    if (status != 0 || outputWritten)
        return status;
    err << "szinkod: cannot write the output" << (error != 0 ? std::string(": ") + std::strerror(error) : "")
        << "\n";
    return 1;
}

} // namespace szinkod
