#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for Windows with MinGW-w64 (the windows-cross preset), installs the build into a
# scratch folder, checks that the licences are in it, and tries it under wine:
# - szinkod.exe from the install, with nothing else on its path: szinkod's examples
#   (tests/examples, through scripts/lib/szinkod-examples.sh) and, against the Linux build's
#   szinkod, stdout, stderr and exit status of a list of command lines byte for byte, each
#   under a UTF-8 and a Hungarian locale (wine then runs in code pages 1252 and 1250); on a
#   console the same command lines must show what Linux prints;
# - where a Qt for MinGW is found: the CTest suites under wine (window tests offscreen), and
#   the release, packed from the same build as scripts/package-windows.sh packs it: the setup
#   program installed silently into a fresh prefix, with its files, Start-menu entry,
#   uninstall entry, PATH entry and version resources checked, the installed szinkod on the
#   command lines above, one start of the installed window on the windows platform under a
#   private Xvfb, the window suite's caption and context-menu tests there in MS Sans Serif
#   and Hungarian, then a silent uninstall that must leave nothing behind; and szinkod from
#   the unpacked zip.
# QT_MINGW_PREFIX in the environment names the Qt for MinGW (see scripts/lib/windows-cross.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/display.sh
source scripts/lib/display.sh
# shellcheck source=SCRIPTDIR/lib/windows-cross.sh
source scripts/lib/windows-cross.sh
# shellcheck source=SCRIPTDIR/lib/identity.sh
source scripts/lib/identity.sh
started=$SECONDS

# Wine's X11 driver loads the X libraries it uses at run time, so they are only recommended.
# fonts-wine has the faces a Windows machine has (MS Sans Serif), nsis the setup's compiler,
# python3-pefile reads version resources back.
bash scripts/setup-debian.sh --tests g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis python3-pefile \
    libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 \
    xvfb openbox wmctrl xdotool x11-utils

windows_cross_configure_and_build
build=$windows_cross_build
install="$PWD/build/windows-cross-install"
rm -rf "$install"
cmake --install "$build" --prefix "$install" >/dev/null
with_qt=$(sed -n 's/^WITH_QT:BOOL=//p' "$build/CMakeCache.txt")
# The identity as the build has it (cmake/Identity.cmake).
title=$(identity title "$build")
version=$(identity version "$build")
window_command=$(identity command "$build")

# The Linux build's szinkod, from the same sources, is the reference.
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target szinkod
linux_szinkod=build/default/cli/szinkod

# Wine gets a home of its own, and no menu builder, which would write desktop entries there.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$PWD/$build/wine-home"
mkdir -p "$HOME"
unset WINEPATH
# A prefix as a Windows machine has it: Debian's wine without wine32 leaves its Fonts folder
# empty, so fonts-wine's faces go there (the registry already names them).
fresh_wine_prefix() {
    export WINEPREFIX="$PWD/$build/wine-$1"
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    if [ -d /usr/share/wine/fonts ]; then
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
}
# with_one_wineserver COMMAND...: COMMAND with one wineserver kept for all its short processes;
# one that quits between two of them races the next one's start, which then fails with "wine
# client error ... recvmsg". The server is stopped afterwards, so that a later `wineserver -w`
# returns. A server still running from an earlier process cannot be made to stay (wineserver -p
# refuses), so that one is waited out first.
with_one_wineserver() {
    wineserver -w
    wineserver -p
    local status=0
    "$@" || status=$?
    wineserver -k 2>/dev/null || true
    return "$status"
}
fresh_wine_prefix szinkod
# The same for the whole run of the installed szinkod below.
wineserver -p
at_exit env WINEPREFIX="$WINEPREFIX" wineserver -k

# The folder is copied elsewhere as it is: the licences go with it.
for licence in LICENSE.txt COPYRIGHT.txt; do
    [ -s "$install/bin/$licence" ] || record_failure "the install has no $licence"
done

# szinkod's examples, as the Qt suite and the autopkgtest run them.
for lang in C.UTF-8 hu_HU.UTF-8; do
    if LANG=$lang LC_ALL=$lang bash scripts/lib/szinkod-examples.sh wine "$install/bin/szinkod.exe"; then
        echo "test-windows: szinkod's examples pass under LANG=$lang"
    else
        record_failure "szinkod's examples under LANG=$lang"
    fi
done

# Beside them, where Linux's szinkod gives the expected output: accented and plain names,
# upper case, JSON, encoding, help, and bad input of every kind, also on a console.
# shellcheck source=SCRIPTDIR/lib/parity-command-lines.sh
source scripts/lib/parity-command-lines.sh
command_lines=("${parity_command_lines[@]}")
# compare_szinkod PROGRAM NAME LOCALE...: every command line through PROGRAM must give Linux's
# stdout, stderr and status; NAME keeps the results apart.
compare_szinkod() {
    local program=$1 name=$2 lang index side status stream
    shift 2
    results="$build/szinkod-under-wine/$name"
    rm -rf "$results"
    mkdir -p "$results"
    for lang in "$@"; do
        for index in "${!command_lines[@]}"; do
            parity_words args "${command_lines[$index]}"
            for side in linux windows; do
                status=0
                if [ "$side" = linux ]; then
                    LANG=$lang LC_ALL=$lang "$linux_szinkod" "${args[@]}" \
                        > "$results/$index.$side.out" 2> "$results/$index.$side.err" || status=$?
                else
                    LANG=$lang LC_ALL=$lang wine "$program" "${args[@]}" \
                        > "$results/$index.$side.out" 2> "$results/$index.$side.err" || status=$?
                fi
                echo "$status" > "$results/$index.$side.status"
            done
            for stream in out err status; do
                if ! cmp -s "$results/$index.linux.$stream" "$results/$index.windows.$stream"; then
                    record_failure "$name, LANG=$lang szinkod ${command_lines[$index]}: $stream differs from Linux"
                    diff <(od -c "$results/$index.linux.$stream") <(od -c "$results/$index.windows.$stream") \
                        | head -n 8 >&2 || true
                fi
            done
        done
    done
}
compare_szinkod "$install/bin/szinkod.exe" install C.UTF-8 hu_HU.UTF-8
echo "test-windows: ${#command_lines[@]} szinkod command lines compared with Linux under 2 locales"

# On a console the text goes through the wide console API: wine gives a program a console on
# a terminal, and shows it there in UTF-8, moving the cursor over blanks. With those moves made
# blanks again, the terminal must show what Linux prints (each of these command lines writes
# one stream only) in Hungarian, the last language compared above. The terminal is wider than
# the longest line printed (a JSON listing, some 14 000 columns), which would wrap.
for index in "${!command_lines[@]}"; do
    printf -v command 'wine %q %s' "$install/bin/szinkod.exe" "${command_lines[$index]}"
    LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8 script -qec "stty cols 20000 rows 100; $command" /dev/null \
        | perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' \
        > "$results/$index.console" || true
    cat "$results/$index.linux.out" "$results/$index.linux.err" > "$results/$index.expected-console"
    cmp -s "$results/$index.expected-console" "$results/$index.console" \
        || record_failure "szinkod ${command_lines[$index]} on a console: $(head -c 200 "$results/$index.console")"
done
echo "test-windows: the same command lines on a console"

if [ "$with_qt" = ON ]; then
    ctest --preset windows-cross || record_failure "the test suites under wine"

    # The release, installed as a user would: silently, as an administrator (wine's user is
    # one), with szinkod put on PATH.
    windows_cross_pack >/dev/null
    setup="$PWD/$build/packages/$window_command-$version-win64.exe"
    zip="$PWD/$build/packages/$window_command-$version-win64.zip"
    fresh_wine_prefix setup
    programs="$WINEPREFIX/drive_c/Program Files/$window_command"
    start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$window_command"
    uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$window_command"
    publisher_key="HKLM\\Software\\$window_command"
    environment_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
    bin_folder="C:\\Program Files\\$window_command\\bin"
    # reg_value KEY NAME: the value as `reg query` shows it, or nothing.
    reg_value() {
        wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' \
            | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" || true
    }
    wine "$setup" /S /PATH=ALL || record_failure "the silent setup ended with status $?"
    wineserver -w

    installed_files=(
        Uninstall.exe
        "bin/$window_command.exe"
        bin/szinkod.exe
        bin/Qt6Core.dll
        bin/platforms/qwindows.dll
        bin/translations/qtbase_hu.qm
        bin/LICENSE.txt
        bin/COPYRIGHT.txt
    )
    for file in "${installed_files[@]}"; do
        [ -f "$programs/$file" ] || record_failure "the setup did not install $file under Program Files"
    done
    shortcut="$start_menu/$title.lnk"
    # A shortcut holds its target's path in 8-bit and in UTF-16 characters.
    if [ ! -f "$shortcut" ]; then
        record_failure "no Start-menu entry \"$title\" for all users"
    elif ! grep -qiF "$bin_folder\\$window_command.exe" \
        <<< "$(strings -a "$shortcut"; strings -a -el "$shortcut")"; then
        record_failure "the Start-menu entry does not start bin\\$window_command.exe"
    fi
    # NAME=VALUE
    uninstall_values=(
        "DisplayName=$window_command"
        "DisplayVersion=$version"
        "Publisher=$window_command"
        "DisplayIcon=$bin_folder\\$window_command.exe"
        "UninstallString=\"C:\\Program Files\\$window_command\\Uninstall.exe\""
        "NoModify=1"
    )
    for entry in "${uninstall_values[@]}"; do
        value=$(reg_value "$uninstall_key" "${entry%%=*}")
        [ "$value" = "${entry#*=}" ] || record_failure "uninstall entry ${entry%%=*} is '$value', not '${entry#*=}'"
    done
    [[ ";$(reg_value "$environment_key" PATH);" == *";$bin_folder;"* ]] \
        || record_failure "the setup did not put $bin_folder on the system PATH"
    path_version=$(wine cmd /c szinkod --version 2>/dev/null | tr -d '\r' || true)
    [ "$path_version" = "szinkod $version" ] || record_failure "szinkod on PATH says '$path_version'"

    # What Explorer's Properties show, from each program's version resource: NAME=VALUE.
    version_fields=(
        "FixedFileVersion=$version.0"
        "FixedProductVersion=$version.0"
        "FileVersion=$version"
        "ProductVersion=$version"
        "ProductName=$window_command"
        "CompanyName=$window_command"
        "LegalCopyright=© 2026 The $window_command authors. Licence: GPL-3.0-or-later"
    )
    version_descriptions=(
        "$window_command.exe=$title"
        "szinkod.exe=szinkod: ellenállások színkódja a parancssorban"
    )
    for entry in "${version_descriptions[@]}"; do
        program=${entry%%=*}
        fields=$(/usr/bin/python3 scripts/pe-version.py "$programs/bin/$program" || true)
        for field in "${version_fields[@]}" "OriginalFilename=$program" "FileDescription=${entry#*=}"; do
            grep -qxF "$field" <<< "$fields" || record_failure "$program's version resource has no $field"
        done
    done
    echo "test-windows: the setup installed the programs, a Start-menu entry, an uninstall entry and PATH"

    with_one_wineserver compare_szinkod "$programs/bin/szinkod.exe" setup C.UTF-8

    # On the windows platform, with a window manager: one start of the installed program,
    # which must come up maximised under its title and end with status 0 when closed; and
    # the window suite's caption and context-menu tests beside the installed programs, where
    # the face is the system's MS Sans Serif and Qt's texts are the installed Hungarian ones.
    display_start 1280x800x24
    # One start; on failure says why ($1 names the attempt) with what the program wrote, and
    # returns 1. Qt writes its warnings to stderr only when asked: a windowed program logs to
    # the debugger.
    start_window() {
        local attempt_log=$PWD/$build/window-start.log
        local status_file="$PWD/$build/window.status" window="" problem="" runner
        rm -f "$status_file"
        (
            status=0
            bash scripts/wine-run.sh --set=QT_FORCE_STDERR_LOGGING=1 "$programs/bin/$window_command.exe" \
                >"$attempt_log" 2>&1 || status=$?
            echo "$status" > "$status_file"
        ) &
        runner=$!
        if ! window=$(display_wait_window --name "$title" --alive "$runner" 30); then
            problem="the window did not appear"
        else
            sleep 1
            window_is_maximised "$window" \
                || problem="the window is not maximised both ways: $(xprop -id "$window" _NET_WM_STATE 2>/dev/null)"
            wmctrl -c "$title"
        fi
        for _ in $(seq 40); do [ -e "$status_file" ] && break; sleep 0.5; done
        local status
        status=$(cat "$status_file" 2>/dev/null || echo "none")
        [ "$status" = 0 ] || problem="${problem:+$problem; }the program ended with status $status"
        wineserver -k 2>/dev/null || true
        [ -z "$problem" ] && return 0
        echo "test-windows: $1 start of the window failed: $problem" >&2
        if [ -s "$attempt_log" ]; then
            echo "test-windows: the program wrote:" >&2
            sed 's/^/    /' "$attempt_log" >&2
        fi
        return 1
    }
    # Wine fails CreateWindowEx now and then: a failed start is shown, then tried once more.
    if start_window first; then
        echo "test-windows: the installed window program came up maximised and ended with status 0"
    else
        echo "test-windows: trying the window once more" >&2
        if start_window second; then
            echo "test-windows: the installed window program came up maximised and ended with status 0 at the second start"
        else
            record_failure "the installed window program on the windows platform"
        fi
    fi
    # The test program beside the installed ones finds their translations; its Qt Test
    # library and the platform plugin's folder come from the Qt for MinGW.
    qt_bin=$(sed -n 's/^Qt6Core_DIR:PATH=//p' "$build/CMakeCache.txt")/../../../bin
    # suite: the test it runs there
    installed_window_tests=(
        "tst_window_look:captionsFitTheirControls"
        "tst_window:contextMenuInSessionLanguage"
    )
    for entry in "${installed_window_tests[@]}"; do
        suite=${entry%%:*} test=${entry#*:}
        log="$build/$suite-installed.log"
        cp "$build/$suite.exe" "$programs/bin/"
        LANG=hu_HU.UTF-8 bash scripts/wine-run.sh --dll-path="$qt_bin" \
            --set=QT_QPA_PLATFORM=windows --set=WINDOW_TEST_FACE="MS Sans Serif" --qtest \
            "$programs/bin/$suite.exe" "$test" > "$log" 2>&1 \
            || record_failure "$suite $test beside the installed programs: $(grep -a 'FAIL\|SKIP' "$log")"
        grep -aq '^SKIP' "$log" && record_failure "$suite $test was skipped: $(grep -a '^SKIP' "$log")"
        rm -f "$programs/bin/$suite.exe"
    done
    wineserver -k 2>/dev/null || true
    display_stop
    echo "test-windows: installed, the captions fit in MS Sans Serif and a box's context menu reads Hungarian"

    # A silent uninstall leaves nothing: no file, Start-menu entry, registry key or PATH entry.
    wine "$programs/Uninstall.exe" /S || record_failure "the silent uninstall ended with status $?"
    wineserver -w
    [ ! -e "$programs" ] || record_failure "the uninstall left $(find "$programs" | head -n 5 | tr '\n' ' ')"
    [ ! -e "$start_menu" ] || record_failure "the uninstall left the Start-menu folder"
    for key in "$uninstall_key" "$publisher_key"; do
        ! wine reg query "$key" >/dev/null 2>&1 || record_failure "the uninstall left the registry key $key"
    done
    [[ ";$(reg_value "$environment_key" PATH);" != *";$bin_folder;"* ]] \
        || record_failure "the uninstall left $bin_folder on PATH"
    echo "test-windows: the silent uninstall left nothing behind"

    # The zip runs wherever it is unpacked.
    unpacked="$PWD/$build/zip-unpacked"
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    (cd "$unpacked" && cmake -E tar xf "$zip")
    with_one_wineserver compare_szinkod "$unpacked/$window_command-$version-win64/bin/szinkod.exe" zip C.UTF-8
    [ -f "$unpacked/$window_command-$version-win64/bin/translations/qtbase_hu.qm" ] \
        || record_failure "the zip has no translations/qtbase_hu.qm"
    echo "test-windows: szinkod from the unpacked zip behaves as on Linux"
else
    echo "test-windows: no Qt for MinGW found; the window and the test suites were not tried"
fi

echo "test-windows: $((SECONDS - started)) s"
finish_checks "the Windows build behaves as the Linux one"
