#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates app/icons/ (desktop PNGs, the Windows .ico, the web page's PNGs in web/) from
# app/resistor.xpm and its 16-pixel redrawing app/resistor-16.xpm.
# A test fails when the committed files no longer match the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake --preset release
cmake --build --preset release --target icon_export
./build/release/app/icon_export app/icons
echo "wrote app/icons/"
