# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P scripts/lib/identity.cmake: prints identity.txt's lines as the sources have them,
# without a build (for scripts/lib/identity.sh). The version stays empty: project() gives it.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Identity.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${IDENTITY_TEXT}")
