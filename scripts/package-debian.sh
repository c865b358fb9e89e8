#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and the binary packages into build/package/ and prints
# their paths, as a packager would from a release tarball: the tree is taken clean (git
# archive of HEAD in a clean checkout; otherwise a copy without build/ and .git), the
# upstream tarball is made from it without debian/, and dpkg-buildpackage builds from
# that, unsigned. Every date comes from debian/changelog, so no git is needed.
#
# Usage: scripts/package-debian.sh [--clean-room]
#   Without options, the Build-Depends are installed here first where this may install
#   packages (root or sudo); otherwise dpkg-buildpackage names any that are missing.
#   --clean-room builds in a minimal bookworm chroot made for the purpose
#   (scripts/clean-room.sh, as root), as a build daemon would, so that a Build-Depends
#   missing from debian/control fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/common.sh
source "scripts/lib/common.sh"
# Standard output carries only the list of what was made; everything else goes to stderr.
exec 3>&1 1>&2

clean_room=false
case "${1:-}" in
--clean-room) clean_room=true ;;
"") ;;
*) echo "usage: $0 [--clean-room]" >&2; exit 2 ;;
esac

can_install() { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1; }

# dpkg-dev reads debian/changelog; xz packs the upstream tarball.
if $clean_room; then
    bash scripts/setup-debian.sh --tests mmdebstrap xz-utils
elif can_install; then
    bash scripts/setup-debian.sh --tests xz-utils
fi

source_name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream_version=${version%-*}
timestamp=$(dpkg-parsechangelog -S Timestamp)

out=build/package
tree=$out/$source_name-$upstream_version
rm -rf "$out"
mkdir -p "$tree"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1 && [ -z "$(git status --porcelain)" ]; then
    git archive --format=tar HEAD | tar -x -C "$tree"
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "$script_name: the checkout has changes; packing the files git tracks or would track as they are" >&2
    git ls-files -z --cached --others --exclude-standard | grep -zv '^build/' |
        tar --null --no-recursion -T - -c | tar -x -C "$tree"
else
    tar -c --exclude=./build --exclude=./.git --exclude=./debian/.debhelper . | tar -x -C "$tree"
fi

# Whatever the umask was, the sources are read-only for group and others, as unpacked by
# anyone else, so the source package's bytes do not depend on it.
chmod -R u+rw,go=rX "$tree"

# The upstream tarball: sorted, owned by root, with permissions and times that depend on
# neither the builder's umask nor the files' own times.
tar -C "$out" --sort=name --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,a-s \
    --mtime="@$timestamp" --clamp-mtime --exclude="$source_name-$upstream_version/debian" \
    -c "$source_name-$upstream_version" | xz -9 >"$out/${source_name}_$upstream_version.orig.tar.xz"

if $clean_room; then
    bash scripts/clean-room.sh build "$tree"
else
    # Root or not, the build needs no root (Rules-Requires-Root: no).
    (cd "$tree" && dpkg-buildpackage --unsigned-source --unsigned-changes --build=full)
fi

arch=$(dpkg-architecture -q DEB_HOST_ARCH)
changes="$out/${source_name}_${version}_$arch.changes"
[ -f "$changes" ] || fail "no $changes"
# The .changes lists what was built; its own directory holds them.
{
    echo "$changes"
    sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* \(.*\)$/\1/p' "$changes" |
        while read -r file; do echo "$out/$file"; done
} >&3
