# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a .mo file's bytes into a C++ source as the function
#     std::span<const unsigned char> FUNCTION();
# Usage: cmake -DINPUT=<.mo> -DOUTPUT=<.cpp> -DFUNCTION=[<namespace>::]<name> -P EmbedCatalogue.cmake
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
    message(FATAL_ERROR "${INPUT} is empty")
endif()

# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f], " 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
string(REGEX REPLACE " *\n *$" "" bytes "${bytes}")
string(REGEX REPLACE ", $" "," bytes "${bytes}")
string(REPLACE ", \n" ",\n    " bytes "    ${bytes}")

string(FIND "${FUNCTION}" "::" separator REVERSE)
if(separator EQUAL -1)
    set(name "${FUNCTION}")
    set(open "")
    set(close "")
else()
    string(SUBSTRING "${FUNCTION}" 0 ${separator} namespace)
    math(EXPR start "${separator} + 2")
    string(SUBSTRING "${FUNCTION}" ${start} -1 name)
    set(open "namespace ${namespace} {\n\n")
    set(close "\n} // namespace ${namespace}\n")
endif()
get_filename_component(input_name "${INPUT}" NAME)

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [[
// Made from @input_name@ by cmake/EmbedCatalogue.cmake; edits are lost at the next build.
#include <span>

@open@namespace {

constexpr unsigned char image[] = {
@bytes@
};

} // namespace

std::span<const unsigned char> @name@()
{
    return image;
}
@close@]] @ONLY)
