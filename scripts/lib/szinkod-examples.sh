#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# szinkod against its examples, tests/examples/: a folder a case, holding `args` (one word a
# line), `stdout`, and `stderr` and `status` where they are not empty and 0, and `env` (one
# VARIABLE=value a line) for a case in a language of its own, such as Hungarian: it runs with
# those locale variables and no others. The rest run in English (LANGUAGE=en) under the
# caller's locale, whose code page wine follows. Each case runs through the command given, whose standard output, standard
# error and exit status must be the case's byte for byte; a line and a diff for each that is
# not.
#
# Usage: bash scripts/lib/szinkod-examples.sh COMMAND [ARG...]
#   e.g. szinkod-examples.sh build/default/cli/szinkod, or wine path/to/szinkod.exe
set -uo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi
examples=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/examples" && pwd) || exit 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cases=0 failures=0
for folder in "$examples"/*/; do
    name=$(basename "$folder")
    mapfile -t args <"$folder/args"
    surroundings=(LANGUAGE=en)
    if [ -f "$folder/env" ]; then
        mapfile -t own <"$folder/env"
        surroundings=(-u LANGUAGE -u LC_MESSAGES -u LANG -u LC_ALL "${own[@]}")
    fi
    status=0
    env "${surroundings[@]}" "$@" "${args[@]}" >"$scratch/stdout" 2>"$scratch/stderr" </dev/null || status=$?
    expected_status=$(cat "$folder/status" 2>/dev/null || echo 0)
    [ -f "$folder/stderr" ] && expected_stderr=$folder/stderr || expected_stderr=/dev/null
    cases=$((cases + 1))
    # JSON is the same in every language: an English JSON case gives its bytes in Hungarian too.
    json_in_hungarian=ok
    if [ ! -f "$folder/env" ] && grep -qx -- --json "$folder/args"; then
        env -u LANGUAGE -u LC_MESSAGES -u LANG LC_ALL=hu_HU.UTF-8 "$@" "${args[@]}" >"$scratch/hungarian" \
            2>/dev/null </dev/null || true
        cmp -s "$scratch/hungarian" "$folder/stdout" || json_in_hungarian=differs
    fi
    if [ "$status" = "$expected_status" ] && cmp -s "$scratch/stdout" "$folder/stdout" \
        && cmp -s "$scratch/stderr" "$expected_stderr" && [ "$json_in_hungarian" = ok ]; then
        continue
    fi
    [ "$json_in_hungarian" = ok ] || echo "FAIL: $name: the JSON differs under LC_ALL=hu_HU.UTF-8"
    failures=$((failures + 1))
    echo "FAIL: $name: szinkod ${args[*]} (status $status, expected $expected_status)"
    diff -u --label "$name/stdout" --label "got" "$folder/stdout" "$scratch/stdout"
    diff -u --label "$name/stderr" --label "got" "$expected_stderr" "$scratch/stderr"
done

if [ "$cases" -eq 0 ]; then
    echo "szinkod examples: no cases in $examples"
    exit 1
fi
echo "szinkod examples: $cases cases, $failures failed"
[ "$failures" -eq 0 ]
