#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the WebAssembly parts with the web preset (Debian's Emscripten, installed where
# missing): build/web/szinkod.js, szinkod for node (node build/web/szinkod.js ARGS...), with
# its wasm inside, szinkod_sweep.js beside it, and the site, build/web/site: the window view
# (index.html, window.css, window.js), the page's module (bindings.js with bindings.wasm) and
# the captions' face cut down with fonttools (captions.woff).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/common.sh
source scripts/lib/common.sh

bash scripts/setup-debian.sh emscripten fonttools
cmake --preset web >/dev/null
cmake --build --preset web
for file in build/web/szinkod.js build/web/site/{index.html,page.js,window.js,bindings.js,bindings.wasm,captions.woff}; do
    [ -s "$file" ] || fail "the build left no $file"
done
echo "build-web: build/web/szinkod.js and the site in build/web/site"
