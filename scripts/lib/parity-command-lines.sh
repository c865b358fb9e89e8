# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that hold szinkod to the native one elsewhere (scripts/test-windows.sh,
# tests/web/same-command-lines.sh): the command lines of tests/parity-command-lines.txt.
#
#   parity_command_lines     the list's command lines, comments left out, as shell text
#   parity_words NAME LINE   LINE's words, as the shell splits them, into the array named NAME;
#                            fails on a line with more than blanks and single quotes to it

parity_list="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/parity-command-lines.txt"
mapfile -t parity_command_lines < <(grep -v '^#' "$parity_list")

parity_words() {
    local -n parity_into=$1
    local line=$2 unquoted
    # Outside single quotes nothing the shell would read otherwise: no expansion, glob,
    # redirection or other quoting.
    unquoted=$(sed "s/'[^']*'//g" <<<"$line")
    if [[ $unquoted == *[\'\"\\\$\`\*\?\[\]\{\}\(\)\<\>\|\&\;\~\#]* ]]; then
        echo "$parity_list: not a plain command line: $line" >&2
        return 1
    fi
    eval "parity_into=($line)"
}
