// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include "help.h"
#include "identity.h"
#include "options.h"
#include "output.h"

#include "markings/codereading.h"
#include "markings/encoding.h"
#include "markings/reading.h"
#include "markings/text.h"
#include "wording/quoting.h"
#include "wording/refusals.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace szinkod {

namespace {

using i18n::format;
using markings::Refusal;
using markings::RefusalKind;

// The system's reason for a failed write: the C library's in English, and in another language
// the catalogue's for the failures a write meets, as the C library's are not translated here.
std::string systemError(int error, const i18n::Messages &messages)
{
    if (messages.language() != i18n::Language::English) {
        switch (error) {
        case ENOSPC:
            return std::string(messages.tr("No space left on device"));
        case EPIPE:
            return std::string(messages.tr("Broken pipe"));
        case EIO:
            return std::string(messages.tr("Input/output error"));
        case EFBIG:
            return std::string(messages.tr("File too large"));
        case EBADF:
            return std::string(messages.tr("Bad file descriptor"));
        default:
            break;
        }
    }
    return std::strerror(error);
}

// The refusals that a look at --help answers.
bool helpAnswers(RefusalKind kind)
{
    return kind == RefusalKind::BandCount || kind == RefusalKind::NoValidReading
        || kind == RefusalKind::NotACode;
}

class Command {
public:
    Command(const Options &options, std::ostream &out, std::ostream &err, const i18n::Messages &messages)
        : options_(options), out_(out), err_(err), messages_(messages)
    {
    }

    int refuse(const Refusal &refusal) const
    {
        const std::string text = wording::refusalText(refusal, messages_);
        return fail(err_, helpAnswers(refusal.kind) ? format(messages_.tr("%s; see --help"), {text}) : text);
    }

    int decode(std::span<const std::string_view> words) const
    {
        const auto answer = markings::readBands(words, options_.all);
        if (const auto *why = std::get_if<Refusal>(&answer))
            if (why->kind == RefusalKind::BandCount)
                return refuse(*why);
        if (options_.bands)
            return fail(
                err_, messages_.tr("--bands goes with --encode; a reading has as many bands as words"));
        if (const auto *why = std::get_if<Refusal>(&answer))
            return refuse(*why);
        if (const auto *single = std::get_if<markings::SingleReading>(&answer))
            output()->reading(*single);
        else
            output()->listing(std::get<markings::Listing>(answer));
        return 0;
    }

    int readCode(std::string_view word) const
    {
        if (options_.bands)
            return fail(err_, messages_.tr("--bands goes with --encode; a printed code is read as printed"));
        const auto readings = markings::readCode(word);
        if (const auto *why = std::get_if<Refusal>(&readings))
            return refuse(*why);
        output()->code(word, std::get<std::vector<markings::CodeReading>>(readings));
        return 0;
    }

    int encode(std::span<const std::string_view> words) const
    {
        const std::size_t bandCount = options_.bands.value_or(5);
        const std::size_t needed = bandCount == 6 ? 3 : bandCount == 4 ? 2 : 1;
        const std::size_t allowed = bandCount == 6 ? 3 : 2;
        // A zero-ohm link is one black band at any length, with nothing more to mark.
        const bool zero = !words.empty() && markings::parseValue(words[0]) == markings::ExactValue{};
        if (words.size() > allowed || (words.size() < needed && !(zero && words.size() == 1)))
            return fail(err_,
                bandCount == 6
                    ? messages_.tr("--encode with six bands takes a value, a tolerance in percent and a "
                                   "temperature coefficient in ppm/K; see --help")
                    : bandCount == 4
                    ? messages_.tr(
                        "--encode with four bands takes a value and a tolerance in percent; see --help")
                    : messages_.tr(
                        "--encode takes a value and optionally a tolerance in percent; see --help"));
        markings::EncodingRequest request{bandCount, words[0], std::nullopt, std::nullopt};
        if (words.size() >= 2)
            request.tolerance = words[1];
        if (words.size() == 3)
            request.tempco = words[2];
        const auto marking = markings::encodeTyped(request);
        if (const auto *why = std::get_if<Refusal>(&marking))
            return refuse(*why);
        output()->marking(std::get<markings::Marking>(marking));
        return 0;
    }

private:
    std::unique_ptr<Output> output() const
    {
        return options_.json ? jsonOutput(out_) : textOutput(out_, messages_);
    }

    const Options &options_;
    std::ostream &out_;
    std::ostream &err_;
    const i18n::Messages &messages_;
};

} // namespace

int run(std::span<const std::string_view> args, std::ostream &out, std::ostream &err,
    const i18n::Messages &messages)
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
            out << helpText(messages);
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
                return fail(err,
                    format(messages.tr("--bands takes 3, 4, 5 or 6, not %s"),
                        {wording::quoted(count, messages)}));
            options.bands = static_cast<std::size_t>(count[0] - '0');
        } else {
            return fail(
                err, format(messages.tr("unknown option %s; see --help"), {wording::quoted(arg, messages)}));
        }
    }
    const Command command(options, out, err, messages);
    if (options.encoding)
        return command.encode(words);
    if (words.size() == 1 && markings::isCodeWord(words.front()))
        return command.readCode(words.front());
    return command.decode(words);
}

int run(std::span<const std::string_view> args, std::ostream &out, std::ostream &err)
{
    return run(args, out, err, i18n::Messages(i18n::Language::English));
}

int finish(int status, bool outputWritten, int error, std::ostream &err, const i18n::Messages &messages)
{
    if (status != 0 || outputWritten)
        return status;
    const std::string_view cannot = messages.tr("cannot write the output");
    if (error == 0)
        fail(err, cannot);
    else
        fail(err, format(messages.tr("%1$s: %2$s"), {cannot, systemError(error, messages)}));
    return 1;
}

} // namespace szinkod
