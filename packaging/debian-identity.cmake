# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.21)
# Holds debian/ in SOURCE_DIR to the identity where it cannot be generated from it: the
# newest changelog entry is of upstream VERSION; the source package and the window's binary
# package are named APP_COMMAND, which installs its program and manual page under that name
# and its desktop entry, icons and metainfo under APP_ID; the upstream copies left out, the
# copyright's Upstream-Name and the window's autopkgtest name APP_COMMAND too; szinkod's
# package installs its shell completions where the build does (SZINKOD_COMPLETIONS, under the
# prefix).
# require(CONDITION MESSAGE): fails with MESSAGE unless the if() condition CONDITION holds.
function(require condition message)
    cmake_language(EVAL CODE "if(NOT (${condition}))\nmessage(FATAL_ERROR [==[${message}]==])\nendif()")
endfunction()

file(STRINGS ${SOURCE_DIR}/debian/changelog entry LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT entry MATCHES "^([a-z0-9][a-z0-9.+-]*) \\(([0-9]+:)?([^)]+)\\) ")
    message(FATAL_ERROR "debian/changelog does not begin with an entry: ${entry}")
endif()
set(changelog_source ${CMAKE_MATCH_1})
# The Debian revision goes; a native version has none.
string(REGEX REPLACE "-[^-]*$" "" upstream "${CMAKE_MATCH_3}")
if(NOT upstream STREQUAL VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is of ${upstream}, the project is ${VERSION}")
endif()
require("changelog_source STREQUAL APP_COMMAND"
        "debian/changelog's newest entry is of the source ${changelog_source}, not ${APP_COMMAND}")

# debian/control's Source and Package fields, in order.
file(STRINGS ${SOURCE_DIR}/debian/control names REGEX "^(Source|Package): " ENCODING UTF-8)
require("\"Source: ${APP_COMMAND}\" IN_LIST names" "debian/control's source package is not named ${APP_COMMAND}")
require("\"Package: ${APP_COMMAND}\" IN_LIST names" "debian/control has no binary package ${APP_COMMAND}")

set(install_file debian/${APP_COMMAND}.install)
require("EXISTS ${SOURCE_DIR}/${install_file}" "${install_file} is missing: the window's package lists its files there")
file(STRINGS ${SOURCE_DIR}/${install_file} installed)
foreach(path usr/bin/${APP_COMMAND} usr/share/man/man1/${APP_COMMAND}.1.gz
        usr/share/applications/${APP_ID}.desktop usr/share/icons/hicolor/*/apps/${APP_ID}.png
        usr/share/metainfo/${APP_ID}.metainfo.xml)
    require("path IN_LIST installed" "${install_file} does not list ${path}")
endforeach()

file(STRINGS ${SOURCE_DIR}/debian/not-installed not_installed REGEX "^usr/share/doc/")
foreach(path IN LISTS not_installed)
    require("path MATCHES \"^usr/share/doc/${APP_COMMAND}/\""
            "debian/not-installed leaves out ${path}, outside the upstream install's usr/share/doc/${APP_COMMAND}")
endforeach()

file(STRINGS ${SOURCE_DIR}/debian/copyright upstream_name REGEX "^Upstream-Name: ")
require("upstream_name STREQUAL \"Upstream-Name: ${APP_COMMAND}\""
        "debian/copyright's ${upstream_name} is not ${APP_COMMAND}")

file(STRINGS ${SOURCE_DIR}/debian/tests/control window_test REGEX "^Depends: .*openbox")
require("window_test MATCHES \"(^Depends:|,) ${APP_COMMAND}(,|$)\""
        "debian/tests/control's window test does not depend on ${APP_COMMAND}: ${window_test}")
file(STRINGS ${SOURCE_DIR}/debian/tests/window window_program REGEX "^program=")
require("window_program MATCHES \"/usr/bin/${APP_COMMAND}}\""
        "debian/tests/window does not try /usr/bin/${APP_COMMAND}: ${window_program}")

file(STRINGS ${SOURCE_DIR}/debian/szinkod.install installed)
foreach(path ${SZINKOD_COMPLETIONS})
    require("\"usr/${path}\" IN_LIST installed" "debian/szinkod.install does not list usr/${path}")
endforeach()

message(STATUS "debian/ agrees with ${APP_ID} ${VERSION}, the command ${APP_COMMAND}")
