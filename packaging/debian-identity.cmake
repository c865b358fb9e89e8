# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.21)
# Holds debian/ in SOURCE_DIR to the identity where it cannot be generated from it: the
# newest changelog entry is of upstream VERSION, the window's package installs its desktop
# entry, icons and metainfo under APP_ID, and szinkod's its shell completions where the build
# installs them (SZINKOD_COMPLETIONS, under the prefix).
file(STRINGS ${SOURCE_DIR}/debian/changelog entry LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT entry MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([0-9]+:)?([^)]+)\\) ")
    message(FATAL_ERROR "debian/changelog does not begin with an entry: ${entry}")
endif()
# The Debian revision goes; a native version has none.
string(REGEX REPLACE "-[^-]*$" "" upstream "${CMAKE_MATCH_2}")
if(NOT upstream STREQUAL VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is of ${upstream}, the project is ${VERSION}")
endif()

file(STRINGS ${SOURCE_DIR}/debian/resistor-bands.install installed)
foreach(path usr/share/applications/${APP_ID}.desktop usr/share/icons/hicolor/*/apps/${APP_ID}.png
        usr/share/metainfo/${APP_ID}.metainfo.xml)
    if(NOT path IN_LIST installed)
        message(FATAL_ERROR "debian/resistor-bands.install does not list ${path}")
    endif()
endforeach()
file(STRINGS ${SOURCE_DIR}/debian/szinkod.install installed)
foreach(path ${SZINKOD_COMPLETIONS})
    if(NOT usr/${path} IN_LIST installed)
        message(FATAL_ERROR "debian/szinkod.install does not list usr/${path}")
    endif()
endforeach()
message(STATUS "debian/ agrees with ${APP_ID} ${VERSION}")
