// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#ifdef _WIN32
#include "windows_console.h"
#endif

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
#ifdef _WIN32
    const szinkod::ConsoleStreams streams;
    const std::vector<std::string> utf8 = szinkod::utf8Arguments(argc, argv);
    const std::vector<std::string_view> args(utf8.begin(), utf8.end());
#else
    const std::vector<std::string_view> args(argv + 1, argv + argc);
#endif
    const i18n::Messages messages(i18n::userLanguage());
    errno = 0; // so that it holds the error of a failed write, if any
    const int status = szinkod::run(args, std::cout, std::cerr, messages);
    // Flushed and closed here rather than at exit, so that a full disc or a closed pipe is
    // reported instead of passing for success.
    const bool flushed = static_cast<bool>(std::cout.flush());
    const bool closed = std::fclose(stdout) == 0;
    return szinkod::finish(status, flushed && closed, errno, std::cerr, messages);
}
