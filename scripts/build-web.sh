#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the WebAssembly parts with the web preset (Debian's Emscripten, installed where
# missing): build/web/szinkod.js, szinkod for node (node build/web/szinkod.js ARGS...), with
# its wasm inside, and szinkod_sweep.js beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/common.sh
source scripts/lib/common.sh

bash scripts/setup-debian.sh emscripten
cmake --preset web >/dev/null
cmake --build --preset web
[ -s build/web/szinkod.js ] || fail "the build left no build/web/szinkod.js"
echo "build-web: build/web/szinkod.js"
