#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Restores the maximised window under a real window manager (openbox on its own Xvfb display):
# fully, one direction at a time in either order, and again after maximising it anew. Each
# time the window must sit at 142,118 with an outer size of 505 x 306, and it must close with
# status 0. Usage: scripts/test-restore.sh <program>
# Exits 77 (a skip for CTest) where Xvfb, openbox, wmctrl, xwininfo or xprop is missing.
set -euo pipefail

program="${1:?usage: $0 <program>}"
for tool in Xvfb openbox wmctrl xwininfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "test-restore: $tool is missing; skipped"
        exit 77
    fi
done

# Under the sanitizer build, leak checking stays on for everything but the D-Bus library.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan-dbus.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# shellcheck source=SCRIPTDIR/lib/display.sh
source "$(dirname "$0")/lib/display.sh"
display_start 1280x1024x24
# The program reads no settings of the user's.
work="$(mktemp -d)"
at_exit rm -rf "$work"
export XDG_CONFIG_HOME="$work/config" HOME="$work"

# Outer geometry "x,y wxh" of window $1, frame included.
outer_geometry() {
    local info extents left right top bottom x y w h
    info="$(xwininfo -id "$1")"
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    echo "$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
}

# Waits up to five seconds for the window's outer geometry to become $2.
expect_geometry() {
    local geometry
    for _ in $(seq 50); do
        geometry="$(outer_geometry "$1")"
        [ "$geometry" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

restore() {
    local window=$1 order=$2
    case "$order" in
    full) wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz ;;
    horizontal-first)
        wmctrl -i -r "$window" -b remove,maximized_horz
        sleep 0.5
        wmctrl -i -r "$window" -b remove,maximized_vert
        ;;
    vertical-first)
        wmctrl -i -r "$window" -b remove,maximized_vert
        sleep 0.5
        wmctrl -i -r "$window" -b remove,maximized_horz
        ;;
    esac
}

normal="142,118 505x306"
for order in full horizontal-first vertical-first; do
    QT_QPA_PLATFORM=xcb "$program" 2>"$work/program.log" &
    program_pid=$!
    if ! window=$(display_wait_window --pid "$program_pid" --until window_is_maximised 10); then
        record_failure "$order: the window did not open maximised"
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        continue
    fi
    sleep 0.5
    for cycle in 1 2 3; do
        restore "$window" "$order"
        if expect_geometry "$window" "$normal"; then
            echo "ok: $order restore $cycle: $normal"
        else
            record_failure "$order restore $cycle: $(outer_geometry "$window"), expected $normal"
        fi
        wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
        for _ in $(seq 50); do window_is_maximised "$window" && break; sleep 0.1; done
        sleep 0.5
    done
    wmctrl -i -c "$window"
    status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || record_failure "$order: the program ended with status $status"
done

finish_checks "all passed"
