#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The site's size as a browser fetches it from a host that compresses: each file gzip -9,
# printed one a line and summed; fails if the sum is over the budget, 160 kB: the markings
# view's module and, beside it, the window's own small one, which lets the first pick wait for
# nothing else. (The core at -Os or -Oz would be a fifth smaller, but its readings several times
# slower: the sweep under node takes minutes instead of seconds.)
#
# Usage: site-size.sh SITE_DIR SITE_FILES_LIST
set -euo pipefail
budget=160000
[ $# -eq 2 ] || { echo "usage: site-size.sh SITE_DIR SITE_FILES_LIST" >&2; exit 2; }
site=$1
total=0
while IFS= read -r name; do
    [ -n "$name" ] || continue
    bytes=$(gzip -9 -n -c "$site/$name" | wc -c)
    printf '%8d  %s\n' "$bytes" "$name"
    total=$((total + bytes))
done <"$2"
printf '%8d  in all, gzipped (budget %d)\n' "$total" "$budget"
if [ "$total" -gt "$budget" ]; then
    echo "site-size: the site is $total bytes gzipped, over its budget of $budget" >&2
    exit 1
fi
