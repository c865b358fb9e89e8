#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sweep's transcript (tests/sweep) from szinkod_sweep compiled to WebAssembly, under node,
# against a native build's, byte for byte, and both exit statuses 0. Both are streamed into
# cmp: the transcript is about 350 MB.
#
# Usage: same-sweep.sh NODE SWEEP_JS NATIVE_SWEEP
set -uo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 NODE SWEEP_JS NATIVE_SWEEP" >&2
    exit 2
fi
node=$1 wasm=$2 native=$3
if [ ! -x "$native" ]; then
    echo "no native szinkod_sweep at $native: build it first (scripts/test-web.sh does)"
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/native" "$scratch/wasm"

"$native" >"$scratch/native" &
native_pid=$!
"$node" "$wasm" >"$scratch/wasm" &
wasm_pid=$!
cmp "$scratch/native" "$scratch/wasm"
same=$?
# Past the first difference neither run has a reader; the sweep would go on writing into
# the void.
[ "$same" -eq 0 ] || kill "$native_pid" "$wasm_pid" 2>/dev/null
wait "$native_pid"
native_status=$?
wait "$wasm_pid"
wasm_status=$?

if [ "$same" -ne 0 ]; then
    echo "FAIL: the transcripts differ (first the native one, then node's)"
    exit 1
fi
if [ "$native_status" -ne 0 ] || [ "$wasm_status" -ne 0 ]; then
    echo "FAIL: the native sweep ended with status $native_status, node's with $wasm_status"
    exit 1
fi
echo "the sweep's transcript under node is the native one byte for byte"
