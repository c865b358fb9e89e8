# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by package-windows.sh and test-windows.sh, from the repository's root: the one
# configure and build of the windows-cross preset, and its packing. QT_MINGW_PREFIX in the
# environment names the Qt for MinGW; by default it is ../shared/qt6-mingw beside the
# repository when that exists.

windows_cross_build=build/windows-cross

windows_cross_configure_and_build() {
    local configure=(--preset windows-cross)
    [ -n "${QT_MINGW_PREFIX-}" ] && configure+=("-DQT_MINGW_PREFIX=$QT_MINGW_PREFIX")
    cmake "${configure[@]}" >/dev/null
    cmake --build --preset windows-cross
}

# The setup program and the zip, listed on standard output.
windows_cross_pack() {
    rm -rf "$windows_cross_build/packages"
    (cd "$windows_cross_build" && cpack -B packages >/dev/null)
    ls -1 "$windows_cross_build"/packages/*-win64.exe "$windows_cross_build"/packages/*-win64.zip
}
