# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that try the window under a real window manager: a private X
# display with openbox on it, and the windows on it. Needs Xvfb, openbox, wmctrl and xprop
# (x11-utils); display_wait_window --name needs xdotool.
#
#   display_start [SCREEN]    starts Xvfb (SCREEN as WxHxDEPTH, 1280x1024x24 by default) on
#                             a display number the server picks itself from those that are
#                             free, and openbox on it; exports DISPLAY and returns once openbox
#                             manages windows. Both end when the script exits, or at
#                             display_stop.
#   display_wait_window (--pid PID | --name TITLE) [--alive PID] [--until TEST] SECONDS
#                             waits up to SECONDS for a window of process PID (or titled
#                             exactly TITLE) on which the command TEST WINDOW, if given,
#                             succeeds; prints its id and returns 0, or prints the last window
#                             seen (or nothing) and returns 1. It gives up early once process
#                             --alive (by default the PID waited for) has ended.
#   window_is_maximised WINDOW, window_is_viewable WINDOW, process_running PID

# shellcheck source=SCRIPTDIR/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

display_pids=()
display_dir=""

display_stop() {
    local pid
    for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${display_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    display_pids=()
    [ -z "$display_dir" ] || rm -rf "$display_dir"
    display_dir=""
}

display_start() {
    local screen=${1:-1280x1024x24}
    display_dir=$(mktemp -d)
    at_exit display_stop
    # -displayfd: the server takes the first free number and writes it to the descriptor,
    # so two runs never race for the same display.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_dir/display" 2>"$display_dir/xvfb.log" &
    display_pids+=($!)
    for _ in $(seq 100); do [ -s "$display_dir/display" ] && break; sleep 0.1; done
    if [ ! -s "$display_dir/display" ]; then
        cat "$display_dir/xvfb.log" >&2
        fail "Xvfb did not start within 10 seconds"
    fi
    DISPLAY=":$(head -n 1 "$display_dir/display")"
    export DISPLAY
    # openbox keeps its settings in a home of its own, not the caller's.
    HOME="$display_dir" XDG_CONFIG_HOME="$display_dir/config" \
        openbox --sm-disable >"$display_dir/openbox.log" 2>&1 &
    display_pids+=($!)
    # openbox announces itself (wmctrl -m) before it publishes its client list, and wmctrl -l
    # fails until then: wait for the list, on a busy machine for up to 30 seconds.
    for _ in $(seq 300); do
        wmctrl -l >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    cat "$display_dir/openbox.log" >&2
    fail "openbox did not start managing windows within 30 seconds"
}

# A process that ended but was not yet waited for is a zombie, which kill -0 still finds.
process_running() {
    local state
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) && [[ $state != [ZX]* ]]
}

window_is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null) || return 1
    [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]
}

window_is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

display_wait_window() {
    local pid="" name="" alive="" until="" window="" tries
    while [[ ${1-} == --* ]]; do
        case "$1" in
        --pid) pid=$2 ;;
        --name) name=$2 ;;
        --alive) alive=$2 ;;
        --until) until=$2 ;;
        *) fail "display_wait_window: unknown option $1" ;;
        esac
        shift 2
    done
    [ -n "$pid$name" ] || fail "display_wait_window needs --pid or --name"
    alive=${alive:-$pid}
    for ((tries = ${1:?display_wait_window needs SECONDS} * 10; tries > 0; tries--)); do
        if [ -n "$pid" ]; then
            window=$(wmctrl -lp 2>/dev/null | awk -v pid="$pid" '$3 == pid {print $1; exit}') || window=""
        else
            window=$(xdotool search --name "^$name\$" 2>/dev/null | head -n 1) || window=""
        fi
        if [ -n "$window" ] && { [ -z "$until" ] || "$until" "$window"; }; then
            echo "$window"
            return 0
        fi
        if [ -n "$alive" ] && ! process_running "$alive"; then break; fi
        sleep 0.1
    done
    echo "$window"
    return 1
}
