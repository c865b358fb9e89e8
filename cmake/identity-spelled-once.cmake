# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.21)
# Fails where a tracked file of the git work tree SOURCE_DIR spells the window's command
# APP_COMMAND, the application ID APP_ID or the version VERSION instead of reading them from
# the identity (cmake/Identity.cmake, project()): a script, build file, template, source or
# test. Without git or a work tree (a release tarball) there is nothing to look through.
#
# Where the names may stand besides their homes (cmake/Identity.cmake for the command and the
# ID, CMakeLists.txt's project() for the version):
#   debian/         Debian's own files, which cannot read the identity; the debian_identity
#                   test holds them to it
#   CHANGELOG.md    the releases, which the metainfo's are made from and checked against
#   the command and the ID, also
#     *.md          the guides: prose about the command
#     po/           the catalogues' headers; check-messages.sh makes the template's from the
#                   identity
#     package.json, package-lock.json   npm's own files, naming the test package (the command)
#   the version, also
#     docs/         the release files named by it, while the guides show them so
#     package-lock.json   pinned dependencies, whose versions may look alike
# README.md and HACKING.md hold no version.
find_program(GIT git)
if(NOT GIT OR NOT EXISTS ${SOURCE_DIR}/.git)
    message(STATUS "no git work tree in ${SOURCE_DIR}: nothing to check")
    return()
endif()

set(failed FALSE)
# spelled_at_homes_only(NAME PATTERN EXCLUDED...): no file but those excluded (git pathspecs)
# may hold PATTERN (git grep -E), the NAME's spelling.
function(spelled_at_homes_only name pattern)
    execute_process(COMMAND ${GIT} grep -I -n -E -e "${pattern}" -- . ${ARGN}
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE hits RESULT_VARIABLE status)
    if(status EQUAL 0)
        message("These files spell the ${name} instead of reading it from the identity:\n${hits}")
        set(failed TRUE PARENT_SCOPE)
    elseif(NOT status EQUAL 1)
        message(FATAL_ERROR "git grep failed (${status})")
    endif()
endfunction()

set(prose ":(glob,exclude)**/*.md" ":(exclude)po/")
set(npm ":(glob,exclude)**/package.json" ":(glob,exclude)**/package-lock.json")

# The names as they are, with what git grep -E would read otherwise escaped.
foreach(name APP_COMMAND APP_ID VERSION)
    string(REGEX REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1" ${name}_pattern "${${name}}")
endforeach()

spelled_at_homes_only("window's command" "${APP_COMMAND_pattern}"
                      ":(exclude)cmake/Identity.cmake" ":(exclude)debian/" ${prose})
spelled_at_homes_only("application ID" "${APP_ID_pattern}" ":(exclude)cmake/Identity.cmake" ":(exclude)debian/" ${prose}
                      ${npm})
spelled_at_homes_only("version" "(^|[^0-9.])${VERSION_pattern}([^0-9]|$)" ":(exclude)CMakeLists.txt"
                      ":(exclude)debian/" ":(exclude)CHANGELOG.md" ${npm})
if(failed)
    message(FATAL_ERROR "the identity is spelled outside its homes (see above)")
endif()
message(STATUS "the command ${APP_COMMAND}, ${APP_ID} and ${VERSION} are spelled at their homes only")
