#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's figures: the site's size gzipped, file by file (tests/web/site-size.sh, which holds
# it to its budget), and the time from a navigation's start to the first pick shown in headless
# Chromium, first visit and later visit, then with the CPU slowed four times beside a minimal page
# with one button (bench/minimal-page) and the ratio of the two, beside the window's start
# (bench_start program of the release preset): bench/web-bench.mjs. Builds what it needs first, as scripts/build-web.sh,
# scripts/test-web.sh and scripts/bench.sh do. Times are printed, never asserted.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/web-tooling.sh
source scripts/lib/web-tooling.sh

bash scripts/build-web.sh
web_tooling_debian --tests libbenchmark-dev
web_npm_packages
# Configured again, as scripts/bench.sh does, so that Google Benchmark installed just now is found.
cmake --preset release >/dev/null
cmake --build --preset release --target bench_start

echo
echo "site, gzip -9 file by file (bytes):"
bash tests/web/site-size.sh build/web/site build/web/site-files.txt
echo
node bench/web-bench.mjs build/web/site build/release/bench/bench_start
