# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: how they report and clean up. Messages begin with the script's
# name (script_name, the file's name without .sh unless the script sets it first).
#
#   fail MESSAGE...        says what went wrong and ends the script with status 1
#   record_failure MESSAGE...  says what failed and goes on; finish_checks ends the script
#                          with status 1 if any failed (failures counts them)
#   at_exit COMMAND...     runs COMMAND when the script exits, however it ends; the last
#                          registered runs first

script_name=${script_name:-$(basename "$0" .sh)}

fail() {
    echo "$script_name: $*" >&2
    exit 1
}

failures=0
record_failure() {
    echo "$script_name: FAIL: $*" >&2
    failures=$((failures + 1))
}

# finish_checks SUCCESS_MESSAGE: the one last line, and the status.
finish_checks() {
    if [ "$failures" -gt 0 ]; then
        echo "$script_name: $failures check(s) failed" >&2
        exit 1
    fi
    echo "$script_name: $*"
}

exit_commands=()
run_exit_commands() {
    local index
    for ((index = ${#exit_commands[@]} - 1; index >= 0; index--)); do
        eval "${exit_commands[index]}" || true
    done
}
at_exit() {
    exit_commands+=("$(printf '%q ' "$@")")
    trap run_exit_commands EXIT
}
