#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web preset's CTest fixture web_native_reference: the native szinkod and szinkod_sweep that
# the tests under node and in the browser hold to, built in NATIVE_BUILD_DIR from the same sources,
# with the release preset where the folder is not configured yet.
#
# Usage: native-reference.sh SOURCE_DIR NATIVE_BUILD_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE_DIR NATIVE_BUILD_DIR" >&2
    exit 2
fi
source_dir=$1 build=$2
if [ -z "$build" ]; then
    echo "native-reference: NATIVE_BUILD_DIR is not set (the web preset sets it)" >&2
    exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$source_dir" && cmake --preset release -B "$build" >/dev/null)
fi
cmake --build "$build" --target szinkod szinkod_sweep
