# SPDX-License-Identifier: GPL-3.0-or-later
# Makes, from METAINFO_IN, the metainfo file OUTPUT with its @RELEASES@ taken from CHANGELOG
# (newest release first, which must be VERSION) and the identity's APP_ID, APP_TITLE and
# APP_COMMAND.
set(ENV{LC_ALL} C)

file(READ ${CHANGELOG} text)
# The lines become a list: keep the text's own semicolons out of the separators.
string(ASCII 31 unit_separator)
string(REPLACE ";" "${unit_separator}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(newest "")
set(releases "")
set(item "") # the current item's text, its lines joined by spaces
set(in_release FALSE)

macro(end_item)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND releases "          <li>${item}</li>\n")
        set(item "")
    endif()
endmacro()

macro(end_release)
    end_item()
    if(in_release)
        string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
    endif()
endmacro()

foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9A-Za-z.+~-]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        set(version ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2})
        if(newest STREQUAL "" AND NOT version STREQUAL VERSION)
            message(FATAL_ERROR "${CHANGELOG}'s newest release is ${version}, the project's ${VERSION}")
        endif()
        end_release()
        set(newest ${version})
        string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                               "      <description>\n        <ul>\n")
        set(in_release TRUE)
    elseif(line MATCHES "^- (.+)$" AND in_release)
        end_item()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +(.+)$" AND NOT item STREQUAL "")
        string(APPEND item " ${CMAKE_MATCH_1}")
    else()
        end_item()
    endif()
endforeach()
end_release()
if(newest STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG} has no release line \"## VERSION (YYYY-MM-DD)\"")
endif()

string(REPLACE "${unit_separator}" ";" RELEASES "${releases}")

configure_file(${METAINFO_IN} ${OUTPUT} @ONLY)
