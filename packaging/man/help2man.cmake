# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT.gz, the manual page of PROGRAM in the language of LOCALE (C.UTF-8 for English),
# from its --help and --version, with INCLUDE's sections added and NAME_SECTION (NAME, or its
# name in the page's language) made of --help's first line. The NAME line is --help's
# first line, "program - summary".
# Only LOCALE decides the program's language, not the builder's own settings.
unset(ENV{LANGUAGE})
unset(ENV{LC_MESSAGES})
unset(ENV{LANG})
set(ENV{LC_ALL} ${LOCALE})
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()
string(REGEX MATCH "^[^\n]*" first_line "${help}")
if(NOT first_line MATCHES "^[^ ]+ - .+$")
    message(FATAL_ERROR "--help's first line is not \"program - summary\": ${first_line}")
endif()
# help2man takes a --name argument as Latin-1, so the NAME goes in through an include file.
file(READ ${INCLUDE} include)
string(REGEX REPLACE "^([^ ]+) - " "\\1 \\\\- " name_line "${first_line}")
# help2man names the sections in the page's language, and takes an include's by those names.
if(NOT NAME_SECTION)
    set(NAME_SECTION NAME)
endif()
file(WRITE ${OUTPUT}.h2m "[${NAME_SECTION}]\n${name_line}\n\n${include}")
# In its default locale, C, help2man would turn every accented letter into "?". It runs the
# program under the same locale, and writes its own headings in that language.
execute_process(
    COMMAND ${HELP2MAN} --no-info --locale=${LOCALE} "--include=${OUTPUT}.h2m" "--output=${OUTPUT}" ${PROGRAM}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${PROGRAM} (${status})")
endif()
execute_process(COMMAND ${GZIP} -9nf ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
