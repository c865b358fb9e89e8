#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Minimal bookworm chroots, made for the purpose with mmdebstrap from this machine's Debian
# sources (no other), and kept for the day in /var/cache/COMMAND-clean-room, COMMAND being the
# window's command from the identity: a new day or other sources make new ones. Needs root.
#
#   scripts/clean-room.sh build <source folder>
#       Builds the source folder (its .orig tarball beside it) in a fresh copy of the
#       buildd chroot as a build daemon would: only its Build-Depends installed, as an
#       unprivileged user whose HOME does not exist, in a clean environment, without a
#       network, under the caller's umask and DEB_BUILD_OPTIONS and DEB_BUILD_PROFILES.
#       The results go beside the folder.
#   scripts/clean-room.sh base <variant>
#       Prints the path of the cached chroot tarball of that variant (minbase, buildd).
set -euo pipefail

# shellcheck source=SCRIPTDIR/lib/identity.sh
source "$(dirname "$0")/lib/identity.sh"
[ "$(id -u)" -eq 0 ] || fail "needs root (it makes and enters chroots)"

window_command=$(identity command)
cache=/var/cache/$window_command-clean-room
mkdir -p "$cache/archives/partial"

# This machine's bookworm sources from Debian itself, as one-line entries, from what apt
# has read (so other vendors' and unreachable sources are left out).
debian_sources() {
    apt-cache policy | awk '
        $1 ~ /^[0-9]+$/ && $3 ~ /\// { uri = $2; split($3, d, "/"); suite = d[1]; comp = d[2]; next }
        $1 == "release" && uri != "" {
            if ($2 ~ /(^|,)o=Debian(,|$)/ && $2 ~ /(^|,)n=bookworm/ && !((uri, suite, comp) in seen)) {
                seen[uri, suite, comp] = 1
                key = uri " " suite
                if (!(key in comps)) order[++n] = key
                comps[key] = comps[key] " " comp
            }
            uri = ""
        }
        END { for (i = 1; i <= n; i++) print "deb " order[i] comps[order[i]] }'
}

# The cached tarball of variant $1, made anew when the day or the sources change.
base() {
    local variant=$1 sources key tarball
    mapfile -t sources < <(debian_sources)
    if [ ${#sources[@]} -eq 0 ]; then
        apt-get -o DPkg::Lock::Timeout=600 update -qq
        mapfile -t sources < <(debian_sources)
    fi
    [ ${#sources[@]} -gt 0 ] || fail "apt knows no Debian bookworm sources on this machine"
    # Recommends stay out, as on the build daemons; the build user exists from the start.
    local options=(--quiet --variant="$variant" --aptopt='APT::Install-Recommends "false"'
        --aptopt='Acquire::Languages "none"'
        --customize-hook='chroot "$1" useradd --home-dir /nonexistent --no-create-home --user-group builder')
    key=$(printf '%s\n' "$(date -u +%F)" "${options[@]}" "${sources[@]}" | sha256sum | cut -c1-16)
    tarball="$cache/bookworm-$variant-$key.tar.gz"
    if [ ! -s "$tarball" ]; then
        rm -f "$cache/bookworm-$variant-"*.tar.gz
        echo "$script_name: making the bookworm $variant chroot from: ${sources[*]}" >&2
        mmdebstrap "${options[@]}" bookworm "$tarball.new.tar.gz" "${sources[@]}" >&2
        mv "$tarball.new.tar.gz" "$tarball"
    fi
    echo "$tarball"
}

build() {
    local tree out name tarball
    # The build options and profiles the caller asked for (nocheck, say) go in; nothing else.
    export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-} DEB_BUILD_PROFILES=${DEB_BUILD_PROFILES:-}
    tree=$(realpath "$1")
    out=$(dirname "$tree")
    name=$(basename "$tree")
    tarball=$(base buildd)
    root=$(mktemp -d "/tmp/$window_command-clean-room.XXXXXX")
    at_exit rm -rf --one-file-system "$root"
    tar -C "$root" -xzf "$tarball"
    mkdir -p "$root/build"
    cp -a "$tree" "$root/build/"
    cp -a "$out"/*.orig.tar.* "$root/build/"
    chroot "$root" chown -R builder:builder /build
    cp /etc/resolv.conf "$root/etc/resolv.conf"

    # The mounts live in a namespace of their own and go with it, however the build ends.
    unshare --mount --pid --fork bash -euo pipefail -c '
        root=$1 archives=$2 name=$3
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends)
        profiles=()
        [ -z "$DEB_BUILD_PROFILES" ] || profiles=(-P "${DEB_BUILD_PROFILES// /,}")
        # The chroot is a day old at most; what changed since comes in as on a build daemon.
        chroot "$root" "${apt[@]}" update
        chroot "$root" "${apt[@]}" dist-upgrade
        chroot "$root" "${apt[@]}" "${profiles[@]}" build-dep "/build/$name"
        # No network, no HOME, no variables but these.
        unshare --net chroot --userspec=builder:builder "$root" \
            env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent USER=builder LOGNAME=builder \
            DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS" DEB_BUILD_PROFILES="$DEB_BUILD_PROFILES" \
            sh -c "cd /build/$name && dpkg-buildpackage --unsigned-source --unsigned-changes --build=full"
    ' clean-room "$root" "$cache/archives" "$name"

    find "$root/build" -maxdepth 1 -type f ! -name '*.orig.tar.*' -exec cp -t "$out" {} +
}

# One run at a time uses the cache.
exec 9>"$cache/lock"
flock 9
case "${1:-}" in
build) build "${2:?usage: $0 build <source folder>}" ;;
base) base "${2:?usage: $0 base <variant>}" ;;
*) fail "usage: $0 build <source folder> | base <variant>" ;;
esac
