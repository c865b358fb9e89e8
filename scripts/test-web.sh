#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the WebAssembly parts (scripts/build-web.sh), installs the browser and npm where missing
# (scripts/lib/web-tooling.sh), then runs the web preset's tests (tests/web), whose fixtures
# build the reference, the native szinkod and szinkod_sweep of the release preset (the web
# preset's NATIVE_BUILD_DIR), and install the npm packages of package-lock.json: under node,
# szinkod's examples (tests/examples), the command lines of tests/parity-command-lines.txt
# against the native szinkod as processes (same-command-lines.sh), the sweep's transcript
# against the native one (same-sweep.sh) and the page's module (bindings-test.mjs); the page's
# scripts against the module's declaration (TypeScript's checker, web/tsconfig.json) and in
# Biome's format and lint (biome.jsonc); the release zip and the site's size; and in headless
# Chromium (Debian's chromium, or the one CHROMIUM names, driven by playwright-core) the window
# view (page-test.mjs, window-use-test.mjs), the markings view in both languages
# (markings-test.mjs), axe-core's accessibility rules (axe-test.mjs) and the installed page
# offline (offline-test.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/web-tooling.sh
source scripts/lib/web-tooling.sh
started=$SECONDS

bash scripts/build-web.sh
web_tooling_debian
ctest --preset web
echo "test-web: $((SECONDS - started)) s"
