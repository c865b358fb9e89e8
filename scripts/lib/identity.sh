# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need the program's identity (cmake/Identity.cmake, and the
# version from project()): the one reader of it for them.
#
#   identity FIELD [BUILD]   prints FIELD: id, title, version or command. With BUILD, as that
#                            configured build has it (BUILD/identity/identity.txt); without,
#                            from the sources, which needs no build but has no version (only a
#                            configure runs project()).

# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

identity_reader="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/identity.cmake"

identity() {
    local field=${1:?identity needs a FIELD} build=${2-} text value
    [[ $field =~ ^[a-z_]+$ ]] || fail "identity: no field is named '$field'"
    if [ -n "$build" ]; then
        [ -f "$build/identity/identity.txt" ] \
            || fail "$build is not configured (it has no identity/identity.txt); configure it first (cmake --preset ...)"
        text=$(<"$build/identity/identity.txt")
    else
        text=$(cmake -P "$identity_reader") || fail "cmake could not read cmake/Identity.cmake"
    fi
    value=$(sed -n "s/^$field=//p" <<<"$text")
    if [ -z "$value" ]; then
        [ -n "$build" ] || [ "$field" != version ] \
            || fail "identity: the version is known to a configured build only; name one"
        fail "identity: no $field in ${build:-the sources}"
    fi
    printf '%s\n' "$value"
}
