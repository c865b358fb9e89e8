# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pseudo-language's catalogue of a template: every message translated into itself
# with each of its lines in ⟦ ⟧, "⟦Usage: %s BANDS⟧\n\n⟦  -h  help⟧\n", so that a test
# reading a program's output tells a line that went through the catalogue from one that did
# not. An empty line stays empty and nothing moves inside a line, so every format directive
# stays valid. The header is its own, English's, with two plural forms.
# Usage: cmake -DPOT=<.pot> -DOUTPUT=<.po> -DMSGEN=<msgen> -DMSGFILTER=<msgfilter> -P PseudoCatalogue.cmake
execute_process(COMMAND ${MSGEN} --force-po ${POT}
                COMMAND ${MSGFILTER} --force-po --keep-header sed -e "s/^..*$/⟦&⟧/"
                OUTPUT_VARIABLE po
                RESULTS_VARIABLE results)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "msgen or msgfilter failed on ${POT}: ${results}")
    endif()
endforeach()

# The template's header, its comments included, ends at the first empty line.
string(FIND "${po}" "\n\n" end)
if(end EQUAL -1)
    set(messages "\n")
else()
    string(SUBSTRING "${po}" ${end} -1 messages)
endif()
file(WRITE "${OUTPUT}" [[
# The pseudo-language of the messages, made by cmake/PseudoCatalogue.cmake.
msgid ""
msgstr ""
"Project-Id-Version: pseudo-language\n"
"PO-Revision-Date: 2000-01-01 00:00+0000\n"
"Last-Translator: cmake/PseudoCatalogue.cmake\n"
"Language-Team: none\n"
"Language: en\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"]] "${messages}")
