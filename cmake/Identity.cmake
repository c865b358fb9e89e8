# SPDX-License-Identifier: GPL-3.0-or-later
# The program's identity, written here once (the version is project()'s): the desktop's
# application ID, the window's title, the name a home screen shows under the installed page,
# and the command's name, which the installed files, the Windows installer and the page's
# release file are named after. The code reads them from the generated identity.h (target
# identity); the desktop entry, the metainfo, the manual page, the Windows resources and the
# page's manifest are made with them; identity.txt hands them to the scripts, which read it
# through scripts/lib/identity.sh (before any build, that includes this file in script mode).
set(APP_ID hu.druvesk.ResistorBands)
set(APP_TITLE "Rétegellenállások megjelölése ötsávos szinjellel.")
set(APP_SHORT_NAME "Színkód")
set(APP_COMMAND resistor-bands)

# The command names files, folders, a Debian package and a manual page: lower case letters,
# digits and "-+." only, as a Debian package name.
if(NOT APP_COMMAND MATCHES "^[a-z0-9][a-z0-9.+-]+$")
    message(FATAL_ERROR "the command \"${APP_COMMAND}\" is not a plain lower-case name")
endif()

# The title and the short name go into C++, XML, JSON, a resource script and scdoc as they
# are: none of these may need escaping.
foreach(text "${APP_TITLE}" "${APP_SHORT_NAME}")
    if(text MATCHES "[\"\\\\&<>*_]")
        message(FATAL_ERROR "\"${text}\" holds a character that some generated file would need escaped")
    endif()
endforeach()

# identity.txt's lines, FIELD=VALUE; the version is known once project() has run.
set(IDENTITY_TEXT "id=${APP_ID}\ntitle=${APP_TITLE}\nversion=${PROJECT_VERSION}\ncommand=${APP_COMMAND}\n")
if(CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

set(IDENTITY_DIR ${PROJECT_BINARY_DIR}/identity)
configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.h.in ${IDENTITY_DIR}/identity.h @ONLY)
file(CONFIGURE OUTPUT ${IDENTITY_DIR}/identity.txt CONTENT "${IDENTITY_TEXT}")

add_library(identity INTERFACE)
target_include_directories(identity INTERFACE ${IDENTITY_DIR})

# Everything else reads the identity: in a git work tree, no script, build file, template,
# source or test may spell the command, the application ID or the version.
if(BUILD_TESTING)
    add_test(NAME identity_spelled_once
             COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DAPP_COMMAND=${APP_COMMAND}
                     -DAPP_ID=${APP_ID} -DVERSION=${PROJECT_VERSION}
                     -P ${CMAKE_CURRENT_LIST_DIR}/identity-spelled-once.cmake)
endif()
