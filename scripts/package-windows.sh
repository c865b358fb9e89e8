#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows release on Debian (the windows-cross preset) and packs it twice:
# build/windows-cross/packages/COMMAND-VERSION-win64.exe, a setup program (NSIS), and
# COMMAND-VERSION-win64.zip, the same folder to unpack anywhere (COMMAND and VERSION are the
# window's command and the version, from the identity).
# QT_MINGW_PREFIX in the environment names the Qt for MinGW (see scripts/lib/windows-cross.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh g++-mingw-w64-x86-64-posix nsis

# shellcheck source=SCRIPTDIR/lib/windows-cross.sh
source scripts/lib/windows-cross.sh
windows_cross_configure_and_build
windows_cross_pack
