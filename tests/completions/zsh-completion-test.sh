#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# szinkod's zsh completion: its syntax (zsh -n), and what zsh's line editor offers with it over
# a table of cases (zsh-offered.zsh). Skipped (77) where zsh is not installed.
#
# Usage: tests/completions/zsh-completion-test.sh [FOLDER]
#   FOLDER: where _szinkod is, cli/completions by default (the autopkgtest gives the
#   installed one's). SZINKOD: the szinkod that must read the band words offered, the one
#   on PATH by default.
set -euo pipefail
source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
source "$source_tree/scripts/lib/common.sh"
# shellcheck source=SCRIPTDIR/completion-cases.sh
source "$source_tree/tests/completions/completion-cases.sh"
require_shell zsh
find_szinkod

folder=${1:-$source_tree/cli/completions}
zsh -n "$folder/_szinkod" || fail "$folder/_szinkod: zsh -n finds errors"
export LC_ALL=C.UTF-8

offered() {
    timeout 20 zsh -f "$source_tree/tests/completions/zsh-offered.zsh" "$folder" "$1"
}

# zsh matches the options and - and ? itself, and quotes the ? it inserts.
cases=(
    "szinkod - => --json --all --encode --bands -- --help -h --version -"
    "szinkod --json - => --all --encode --bands -- -"
    "szinkod -- - => -"
    "szinkod --help  =>"
    "szinkod --bands  => 3 4 5 6"
    "szinkod --bands= => --bands=3 --bands=4 --bands=5 --bands=6"
    "szinkod --bands=4 --encode  =>"
    "szinkod --encode 4k7  =>"
    "szinkod  => $all_colours - \\?"
    "szinkod sa => sárga"
    "szinkod SAR => sárga"
    "szinkod b => barna black blue brown"
    "szinkod barna/vö => barna/vörös"
    "szinkod barna/? => barna/\\?"
    "szinkod sárga ibolya fekete barna barna barna  =>"
    "szinkod --bands=6 sárga ibolya fekete barna barna  => $all_colours - \\?"
)
check_cases offered "${cases[@]}"
check_program_reads "$program"
finish_checks "zsh -n, and ${#cases[@]} cases; szinkod reads every band word offered"
