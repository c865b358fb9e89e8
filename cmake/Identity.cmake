# SPDX-License-Identifier: GPL-3.0-or-later
# The program's identity, written here once (the version is project()'s): the desktop's
# application ID and the window's title. The code reads them from the generated identity.h
# (target identity); the desktop entry, the metainfo, the manual page and the Windows
# resources are made with them; identity.txt hands them to the scripts.
set(APP_ID hu.druvesk.ResistorBands)
set(APP_TITLE "Rétegellenállások megjelölése ötsávos szinjellel.")

# The title goes into C++, XML, a resource script and scdoc as it is: none of these may
# need escaping.
if(APP_TITLE MATCHES "[\"\\\\&<>*_]")
    message(FATAL_ERROR "The title \"${APP_TITLE}\" holds a character that some generated file would need escaped")
endif()

set(IDENTITY_DIR ${PROJECT_BINARY_DIR}/identity)
configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.h.in ${IDENTITY_DIR}/identity.h @ONLY)
file(CONFIGURE OUTPUT ${IDENTITY_DIR}/identity.txt
     CONTENT "id=@APP_ID@\ntitle=@APP_TITLE@\nversion=@PROJECT_VERSION@\n" @ONLY)

add_library(identity INTERFACE)
target_include_directories(identity INTERFACE ${IDENTITY_DIR})
