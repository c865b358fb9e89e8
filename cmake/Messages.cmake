# SPDX-License-Identifier: GPL-3.0-or-later
# The messages' catalogues, compiled into the programs: msgfmt (GNU gettext, run on the build
# machine whatever the target) checks and compiles a .po file, EmbedCatalogue.cmake writes the
# .mo file's bytes into a C++ source, and i18n::Catalogue reads them in place. Nothing loads a
# .mo file at run time, so Windows and the browser need no gettext of their own.
find_program(MSGFMT_EXECUTABLE msgfmt)
if(NOT MSGFMT_EXECUTABLE)
    message(FATAL_ERROR "msgfmt not found: the catalogues of po/ are compiled with GNU gettext's msgfmt"
                        " (Debian's package gettext)")
endif()
find_program(MSGEN_EXECUTABLE msgen)
find_program(MSGFILTER_EXECUTABLE msgfilter)
find_program(MSGGREP_EXECUTABLE msggrep)

set(MESSAGES_SCRIPTS_DIR ${CMAKE_CURRENT_LIST_DIR})

# embed_message_catalogue(<target> <po file> <function> [MSGFMT_OPTIONS <option>...])
# Compiles <po file> with msgfmt --check (and the MSGFMT_OPTIONS, as --endianness=big) and adds
# to <target> a source defining
#     std::span<const unsigned char> <function>();
# which returns the .mo file's bytes, for i18n::Catalogue::read(). <function> may be qualified
# (i18n::catalogues::hu); the code that calls it declares it.
function(embed_message_catalogue target po function)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "MSGFMT_OPTIONS")
    get_filename_component(po "${po}" ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${function}" name)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
    set(mo ${folder}/${name}.mo)
    set(source ${folder}/${name}.cpp)
    add_custom_command(OUTPUT ${mo}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${MSGFMT_EXECUTABLE} --check ${arg_MSGFMT_OPTIONS} -o ${mo} ${po}
                       DEPENDS ${po}
                       COMMENT "Compiling the message catalogue ${po}"
                       VERBATIM)
    add_custom_command(OUTPUT ${source}
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${mo} -DOUTPUT=${source} -DFUNCTION=${function}
                               -P ${MESSAGES_SCRIPTS_DIR}/EmbedCatalogue.cmake
                       DEPENDS ${mo} ${MESSAGES_SCRIPTS_DIR}/EmbedCatalogue.cmake
                       VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()

# embed_pseudo_catalogue(<target> <pot file> <function>)
# As embed_message_catalogue(), for the pseudo-language of a template (PseudoCatalogue.cmake):
# every message translated into itself with each line in ⟦ ⟧.
function(embed_pseudo_catalogue target pot function)
    if(NOT MSGEN_EXECUTABLE OR NOT MSGFILTER_EXECUTABLE)
        message(FATAL_ERROR "msgen and msgfilter not found: the pseudo-language's catalogue is made with"
                            " GNU gettext's (Debian's package gettext)")
    endif()
    get_filename_component(pot "${pot}" ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${function}" name)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
    set(po ${folder}/${name}.po)
    add_custom_command(OUTPUT ${po}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${CMAKE_COMMAND} -DPOT=${pot} -DOUTPUT=${po} -DMSGEN=${MSGEN_EXECUTABLE}
                               -DMSGFILTER=${MSGFILTER_EXECUTABLE} -P ${MESSAGES_SCRIPTS_DIR}/PseudoCatalogue.cmake
                       DEPENDS ${pot} ${MESSAGES_SCRIPTS_DIR}/PseudoCatalogue.cmake
                       VERBATIM)
    embed_message_catalogue(${target} ${po} ${function})
endfunction()

# add_message_catalogues(<target> [WITHOUT_CONTEXT <context>...])
# Embeds po/<language>.po of every language po/LINGUAS lists into <target> (the i18n library)
# as i18n::catalogues::<language>(), and the table of them that i18n::builtInCatalogue() reads.
# A program with catalogues of its own (the page's) calls it on its own target: the linker then
# takes that table, and leaves the library's copy in the archive. WITHOUT_CONTEXT leaves out the
# messages of contexts the program never shows (msggrep).
function(add_message_catalogues target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WITHOUT_CONTEXT")
    set(linguas ${PROJECT_SOURCE_DIR}/po/LINGUAS)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${linguas})
    # Languages separated by white space, and # comments, as gettext reads the file.
    file(STRINGS ${linguas} lines)
    set(languages)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(REGEX MATCHALL "[^ \t]+" words "${line}")
        list(APPEND languages ${words})
    endforeach()

    set(declarations)
    set(rows)
    foreach(language IN LISTS languages)
        if(NOT language MATCHES "^[A-Za-z0-9_@]+$")
            message(FATAL_ERROR "po/LINGUAS: \"${language}\" is not a language's code")
        endif()
        string(MAKE_C_IDENTIFIER "${language}" function)
        set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
        if(arg_WITHOUT_CONTEXT)
            if(NOT MSGGREP_EXECUTABLE)
                message(FATAL_ERROR "msggrep not found: a program's own catalogues are made with GNU gettext's"
                                    " (Debian's package gettext)")
            endif()
            set(folder ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
            set(prepared ${folder}/${function}.po)
            set(contexts)
            foreach(context IN LISTS arg_WITHOUT_CONTEXT)
                list(APPEND contexts -e "^${context}$")
            endforeach()
            add_custom_command(OUTPUT ${prepared}
                               COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                               COMMAND ${MSGGREP_EXECUTABLE} --invert-match --msgctxt ${contexts} -o ${prepared} ${po}
                               DEPENDS ${po}
                               COMMENT "Preparing the message catalogue ${po} for ${target}"
                               VERBATIM)
            set(po ${prepared})
        endif()
        embed_message_catalogue(${target} ${po} i18n::catalogues::${function} MSGFMT_OPTIONS --no-hash)
        string(APPEND declarations "std::span<const unsigned char> ${function}();\n")
        string(APPEND rows "        {\"${language}\", &catalogues::${function}},\n")
    endforeach()
    if(rows)
        set(body "    static constexpr Image table[] = {\n${rows}    };\n    return table;")
    else()
        set(body "    return {};")
    endif()
    set(table ${CMAKE_CURRENT_BINARY_DIR}/catalogues/embedded_catalogues.cpp)
    file(CONFIGURE OUTPUT ${table} CONTENT [[
// Made by cmake/Messages.cmake from po/LINGUAS; edits are lost at the next configure.
#include "embedded.h"

namespace i18n::catalogues {
@declarations@} // namespace i18n::catalogues

namespace i18n::embedded {

std::span<const Image> images()
{
@body@
}

} // namespace i18n::embedded
]] @ONLY)
    target_sources(${target} PRIVATE ${table})
    # The table's declarations are the library's own, whichever target it goes in.
    set_source_files_properties(${table} PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/i18n)
endfunction()
