#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# szinkod's fish completion: its syntax (fish -n), and what fish offers with it (complete -C,
# the completion found by name in fish_complete_path as fish finds it) over a table of cases.
# Skipped (77) where fish is not installed.
#
# Usage: tests/completions/fish-completion-test.sh [FOLDER]
#   FOLDER: where szinkod.fish is, cli/completions by default (the autopkgtest gives the
#   installed one's). SZINKOD: the szinkod that must read the band words offered, the one
#   on PATH by default.
set -euo pipefail
source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/common.sh
source "$source_tree/scripts/lib/common.sh"
# shellcheck source=SCRIPTDIR/completion-cases.sh
source "$source_tree/tests/completions/completion-cases.sh"
require_shell fish
find_szinkod

folder=${1:-$source_tree/cli/completions}
fish --no-execute "$folder/szinkod.fish" || fail "$folder/szinkod.fish: fish -n finds errors"
export LC_ALL=C.UTF-8

# The words only, without the descriptions fish writes after a tab. fish loads a command's
# completion only where the command is on PATH.
offered() {
    # shellcheck disable=SC2016 # fish's $argv, for fish to expand
    PATH=$(dirname "$program"):$PATH fish --no-config -c 'set fish_complete_path $argv[1]; complete -C $argv[2]' "$folder" "$1" | cut -f 1
}

# fish keeps only words that match what is typed, so an unaccented prefix gets the unaccented
# spelling (sa: sarga), an accented one or one that stops before the accent the name as written.
cases=(
    "szinkod - => --json --all --encode --bands --help -h --version -"
    "szinkod -- - => -"
    "szinkod --b => --bands"
    "szinkod --help  =>"
    "szinkod --bands  => 3 4 5 6"
    "szinkod --bands= => --bands=3 --bands=4 --bands=5 --bands=6"
    "szinkod --bands 4 --encode  =>"
    "szinkod --encode 4k7  =>"
    "szinkod  => $all_colours - ?"
    "szinkod sa => sarga"
    "szinkod sar => sarga"
    "szinkod sá => sárga"
    "szinkod SÁ => sárga"
    "szinkod vor => voros"
    "szinkod v => vörös violet"
    "szinkod narancss => narancssárga"
    "szinkod b => barna black blue brown"
    "szinkod barna/vö => barna/vörös"
    "szinkod barna/vo => barna/voros"
    "szinkod barna/? => barna/?"
    "szinkod sárga ibolya fekete barna barna  => $all_colours - ?"
    "szinkod sárga ibolya fekete barna barna barna  =>"
    "szinkod --bands 6 sárga ibolya fekete barna barna  => $all_colours - ?"
    "szinkod --bands=6 sárga ibolya fekete barna barna  => $all_colours - ?"
    "szinkod -- sárga ibolya fekete barna barna barna  =>"
)
check_cases offered "${cases[@]}"
check_program_reads "$program"
finish_checks "fish -n, and ${#cases[@]} cases; szinkod reads every band word offered"
