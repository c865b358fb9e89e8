# shellcheck shell=bash
# shellcheck disable=SC2154,SC2034 # common.sh's names; colours and all_colours are the tests'
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell completion tests (tests/completions), after common.sh: a table of cases,
# each the line typed up to the cursor and the words the shell should offer there.
#
#   colours, all_colours           every colour name offered, as an array and as one line
#   check_cases FUNCTION CASE...   each CASE is "LINE => WORD..." ("LINE =>" where nothing
#                                  is offered); FUNCTION LINE prints the words offered, one a
#                                  line, in any order. A failure is recorded for each case whose
#                                  words differ.
#   check_program_reads PROGRAM    PROGRAM (szinkod) reads every band word the cases offered,
#                                  as the multiplier of three bands
#   require_shell SHELL            exits 77, CTest's skip, where SHELL is not installed
#   find_szinkod                   sets program to the szinkod to run: $SZINKOD, or the one
#                                  on PATH

colours=(ezüst arany fekete barna vörös narancs sárga zöld kék ibolya szürke fehér rózsaszín
    silver gold black brown red orange yellow green blue violet grey gray white pink purple piros
    lila narancssárga)
all_colours=${colours[*]}

offered_words=()

check_cases() {
    local function=$1 case line words expected offered
    shift
    for case in "$@"; do
        line=${case%% =>*}
        read -ra words <<<"${case#* =>}"
        expected=$(for word in "${words[@]}"; do echo "$word"; done | LC_ALL=C sort | tr '\n' ' ')
        offered=$("$function" "$line" | LC_ALL=C sort | tr '\n' ' ')
        read -ra words <<<"$offered"
        offered_words+=("${words[@]}")
        if [ "$offered" != "$expected" ]; then
            record_failure "'$line' offers [$offered], expected [$expected]"
        fi
    done
}

check_program_reads() {
    local program=$1 word words
    mapfile -t words < <(printf '%s\n' "${offered_words[@]}" | LC_ALL=C sort -u)
    for word in "${words[@]}"; do
        # Options and --bands' counts are no band words; - and ? are, but not among three bands.
        [[ $word == *[-0-9?]* ]] && continue
        "$program" barna fekete "$word" >/dev/null || record_failure "$program does not read $word"
    done
}

require_shell() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "$script_name: $1 is not installed; skipped"
        exit 77
    fi
}

find_szinkod() {
    program=$(command -v "${SZINKOD:-szinkod}") || fail "found no szinkod to run; set SZINKOD to one"
}
