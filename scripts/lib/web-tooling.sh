# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the page in a browser (scripts/test-web.sh,
# scripts/bench-web.sh), and run by the web preset's CTest fixture web_npm_packages: the browser,
# npm and the npm packages pinned in package-lock.json at the repository's root.
#
#   web_tooling_debian [--tests] [PACKAGE...]  installs, where missing, Debian's chromium (unless
#                          CHROMIUM names a browser) and npm, with the packages given, through
#                          scripts/setup-debian.sh
#   web_npm_packages       runs npm ci at the root unless node_modules holds what the lock pins

web_tooling_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

web_tooling_debian() {
    local options=() packages=()
    if [ "${1:-}" = "--tests" ]; then
        options=(--tests)
        shift
    fi
    packages=("$@")
    [ -n "${CHROMIUM:-}" ] || packages+=(chromium)
    # npm may come with a node of its own rather than as Debian's package.
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    [ ${#options[@]} -eq 0 ] && [ ${#packages[@]} -eq 0 ] ||
        bash "$web_tooling_root/scripts/setup-debian.sh" "${options[@]}" "${packages[@]}"
}

# npm ci empties node_modules first, so a copy of the lock left inside it afterwards says what
# the folder holds.
web_npm_packages() {
    local lock="$web_tooling_root/package-lock.json"
    local installed="$web_tooling_root/node_modules/.installed-package-lock.json"
    if cmp -s "$lock" "$installed"; then
        return 0
    fi
    command -v npm >/dev/null 2>&1 || {
        echo "web-tooling: npm is missing (scripts/test-web.sh installs it)" >&2
        return 1
    }
    (cd "$web_tooling_root" && npm ci --no-audit --no-fund)
    cp "$lock" "$installed"
}
