#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# szinkod compiled to WebAssembly, run by node as a process of its own, against a native
# szinkod: for each command line of tests/parity-command-lines.txt, standard output, standard
# error and the exit status byte for byte, with both streams to files, then both to pipes; and a
# write that fails (standard output on /dev/full) reported alike.
#
# Usage: same-command-lines.sh NODE SZINKOD_JS NATIVE_SZINKOD
set -uo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 NODE SZINKOD_JS NATIVE_SZINKOD" >&2
    exit 2
fi
node=$1 wasm=$2 native=$3
if [ ! -x "$native" ]; then
    echo "no native szinkod at $native: build it first (scripts/test-web.sh does)"
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shellcheck source=../../scripts/lib/parity-command-lines.sh
source "$(dirname "$0")/../../scripts/lib/parity-command-lines.sh"

# run PROGRAM... : one run with both streams to files (results in $scratch/PROGRAM's side).
run_to_files() {
    local side=$1
    shift
    local status=0
    "$@" >"$scratch/$side.out" 2>"$scratch/$side.err" </dev/null || status=$?
    echo "$status" >"$scratch/$side.status"
}
# The same with both streams to pipes, each read by cat into its file.
run_to_pipes() {
    local side=$1
    shift
    local status=0
    rm -f "$scratch/out.pipe" "$scratch/err.pipe"
    mkfifo "$scratch/out.pipe" "$scratch/err.pipe"
    cat "$scratch/out.pipe" >"$scratch/$side.out" &
    local out_reader=$!
    cat "$scratch/err.pipe" >"$scratch/$side.err" &
    local err_reader=$!
    "$@" >"$scratch/out.pipe" 2>"$scratch/err.pipe" </dev/null || status=$?
    wait "$out_reader" "$err_reader"
    echo "$status" >"$scratch/$side.status"
}

failures=0 runs=0
# compare HOW DESCRIPTION WORD...: the native szinkod and node's, run HOW with the locale
# variables of `surroundings` and no others, must agree.
surroundings=(-u LANG -u LANGUAGE -u LC_MESSAGES -u LC_ALL LANGUAGE=en LC_ALL=C)
compare() {
    local how=$1 description=$2 stream
    shift 2
    "$how" native env "${surroundings[@]}" "$native" "$@"
    "$how" wasm env "${surroundings[@]}" "$node" "$wasm" "$@"
    runs=$((runs + 1))
    for stream in status out err; do
        if ! cmp -s "$scratch/native.$stream" "$scratch/wasm.$stream"; then
            failures=$((failures + 1))
            echo "FAIL: szinkod $description ($how): $stream differs (native, then node)"
            diff <(od -c "$scratch/native.$stream") <(od -c "$scratch/wasm.$stream") | head -n 8
        fi
    done
}

# In English and in Hungarian: both read the language from the same variables.
for language in "LANGUAGE=en LC_ALL=C" "LC_ALL=hu_HU.UTF-8"; do
    read -r -a variables <<<"$language"
    surroundings=(-u LANG -u LANGUAGE -u LC_MESSAGES -u LC_ALL "${variables[@]}")
    for line in "${parity_command_lines[@]}"; do
        parity_words words "$line" || { failures=$((failures + 1)); continue; }
        for how in run_to_files run_to_pipes; do
            compare "$how" "$language: ${words[*]}" "${words[@]}"
        done
    done
done

# A write that fails: szinkod must say so and end with status 1, as natively.
run_to_full() {
    local side=$1
    shift
    local status=0
    "$@" >/dev/full 2>"$scratch/$side.err" </dev/null || status=$?
    : >"$scratch/$side.out"
    echo "$status" >"$scratch/$side.status"
}
compare run_to_full "LC_ALL=hu_HU.UTF-8 --help >/dev/full" --help
surroundings=(-u LANG -u LANGUAGE -u LC_MESSAGES -u LC_ALL LANGUAGE=en LC_ALL=C)
compare run_to_full "--help >/dev/full" --help
compare run_to_full "sárga ibolya fekete barna barna >/dev/full" sárga ibolya fekete barna barna
if ! grep -q "cannot write" "$scratch/wasm.err"; then
    failures=$((failures + 1))
    echo "FAIL: a failed write is not reported under node: $(cat "$scratch/wasm.err")"
fi

echo "szinkod under node against native: $runs runs of ${#parity_command_lines[@]} command lines, $failures differences"
[ "$failures" -eq 0 ]
