#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine where needed, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/identity.sh
source scripts/lib/identity.sh

bash scripts/setup-debian.sh
cmake --preset release
cmake --build --preset release --target Project1
exec "./build/release/app/$(identity command build/release)"
