# SPDX-License-Identifier: GPL-3.0-or-later
# embed_windows_version(target DESCRIPTION text): gives a Windows program a version resource
# from the project's version, with its description, the product, the publisher and the
# licence, as Explorer shows them in the file's Properties. The window program's description
# is the window's title (APP_TITLE, cmake/Identity.cmake), as is its Start-menu entry; the
# product and publisher are named after the window's command (APP_COMMAND).

set(WINDOWS_PRODUCT_NAME "${APP_COMMAND}" CACHE STRING "The product named in the Windows version resource and setup")
set(WINDOWS_PUBLISHER "${APP_COMMAND}" CACHE STRING "The publisher named in the Windows version resource and setup")
set(WINDOWS_COPYRIGHT "© 2026 The ${APP_COMMAND} authors. Licence: GPL-3.0-or-later"
    CACHE STRING "The copyright line of the Windows version resource")

function(embed_windows_version target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
    if(NOT arg_DESCRIPTION)
        message(FATAL_ERROR "embed_windows_version(${target}) needs a DESCRIPTION")
    endif()
    # Quotes inside a resource string are doubled.
    string(REPLACE "\"" "\"\"" version_description "${arg_DESCRIPTION}")
    foreach(name WINDOWS_PRODUCT_NAME WINDOWS_PUBLISHER WINDOWS_COPYRIGHT)
        string(REPLACE "\"" "\"\"" ${name} "${${name}}")
    endforeach()
    get_target_property(version_name ${target} OUTPUT_NAME)
    if(NOT version_name)
        set(version_name ${target})
    endif()
    set(version_file "${version_name}${CMAKE_EXECUTABLE_SUFFIX}")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
