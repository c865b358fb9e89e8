#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the WebAssembly parts with the web preset (Debian's Emscripten, installed where
# missing): build/web/szinkod.js, szinkod for node (node build/web/szinkod.js ARGS...), with
# its wasm inside, szinkod_sweep.js beside it, and the site, build/web/site: the window view
# (index.html and page.css made from the form table, window.css, window.js, and its own module
# window-module.js with its wasm), the markings view (markings.js, its reading worker and the
# page's module bindings.js with bindings.wasm), the captions' face cut down with fonttools (captions.woff), the manifest with its icons and the
# service worker (sw.js), all listed in build/web/site-files.txt; and the release's zip of
# them, build/web/COMMAND-web-VERSION.zip (the window's command and version, from the identity).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/identity.sh
source scripts/lib/identity.sh

bash scripts/setup-debian.sh emscripten fonttools
cmake --preset web >/dev/null
cmake --build --preset web
release=build/web/$(identity command build/web)-web-$(identity version build/web).zip
mapfile -t site_files <build/web/site-files.txt
for file in build/web/szinkod.js "${site_files[@]/#/build/web/site/}" "$release"; do
    [ -s "$file" ] || fail "the build left no $file"
done
echo "build-web: build/web/szinkod.js, the site in build/web/site and $release"
