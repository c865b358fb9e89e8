#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# szinkod's bash completion, sourced and driven as bash drives it (COMP_WORDS, COMP_CWORD),
# over a table of cases, under a UTF-8 locale and under C: what it offers in COMPREPLY.
#
# Usage: tests/completions/bash-completion-test.sh [COMPLETION]
#   COMPLETION: the script to test, cli/completions/szinkod.bash by default (the autopkgtest
#   gives the installed one). SZINKOD: the szinkod that must read the band words offered,
#   the one on PATH by default.
set -euo pipefail
source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
source "$source_tree/scripts/lib/common.sh"
# shellcheck source=SCRIPTDIR/completion-cases.sh
source "$source_tree/tests/completions/completion-cases.sh"
find_szinkod

completion=${1:-$source_tree/cli/completions/szinkod.bash}
# shellcheck source=SCRIPTDIR/../../cli/completions/szinkod.bash
source "$completion"
[ "$(complete -p szinkod)" = "complete -F _szinkod szinkod" ] || fail "$completion does not complete szinkod"

# What the completion puts in COMPREPLY for LINE, split into words as bash splits it: at
# spaces, the cursor at the end.
offered() {
    local line=$1
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    _szinkod
    if [ ${#COMPREPLY[@]} -gt 0 ]; then printf '%s\n' "${COMPREPLY[@]}"; fi
}

cases=(
    # Options where a word begins with -, with - itself, a band not picked; --help and
    # --version alone; none twice; none after --.
    "szinkod - => --json --all --encode --bands -- --help -h --version -"
    "szinkod -- => --json --all --encode --bands -- --help --version"
    "szinkod --b => --bands"
    "szinkod --json - => --all --encode --bands -- -"
    "szinkod sárga --a => --all"
    "szinkod -- - => -"
    "szinkod --he => --help"
    "szinkod --help  =>"
    "szinkod --version  =>"
    # --bands takes a count, also as --bands=N, which bash gives as three words (one where
    # COMP_WORDBREAKS has no =).
    "szinkod --bands  => 3 4 5 6"
    "szinkod --bands 5 => 5"
    "szinkod --bands = => 3 4 5 6"
    "szinkod --bands = 4 => 4"
    "szinkod --bands= => --bands=3 --bands=4 --bands=5 --bands=6"
    "szinkod --bands 4 --encode  =>"
    "szinkod --bands = 4 --encode  =>"
    # --encode's value and percentages have no list.
    "szinkod --encode  =>"
    "szinkod --encode 4k7  =>"
    "szinkod 4k7 --encode  =>"
    # Band words: every name, - and ?, escaped; in either case, with or without accents.
    "szinkod  => $all_colours - \\?"
    "szinkod sa => sárga"
    "szinkod SAR => sárga"
    "szinkod sá => sárga"
    "szinkod Vor => vörös"
    "szinkod rozsa => rózsaszín"
    "szinkod fe => fekete fehér"
    "szinkod b => barna black blue brown"
    "szinkod gr => green grey gray"
    "szinkod n => narancs narancssárga"
    "szinkod narancssa => narancssárga"
    "szinkod pi => pink piros"
    "szinkod x =>"
    "szinkod ? => \\?"
    "szinkod --json sá => sárga"
    # Each alternative after a /, the ones before it kept.
    "szinkod barna/vö => barna/vörös"
    "szinkod barna/VO => barna/vörös"
    "szinkod barna/vörös/ => $(printf 'barna/vörös/%s ' "${colours[@]}" - '\?')"
    "szinkod sárga/?/b => sárga/?/barna sárga/?/black sárga/?/blue sárga/?/brown"
    # Six bands are the most, whatever the options between them; after -- every word is a band.
    "szinkod sárga ibolya fekete barna barna  => $all_colours - \\?"
    "szinkod sárga ibolya --json fekete barna barna barna  =>"
    "szinkod -- sárga ibolya fekete barna barna barna  =>"
    "szinkod --bands 6 sárga ibolya fekete barna barna  => $all_colours - \\?"
    "szinkod --bands = 6 sárga ibolya fekete barna barna  => $all_colours - \\?"
)

for locale in C.UTF-8 C; do
    export LC_ALL=$locale
    check_cases offered "${cases[@]}"
check_program_reads "$program"
done
finish_checks "${#cases[@]} cases in C.UTF-8 and C; szinkod reads every band word offered"
