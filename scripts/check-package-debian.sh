#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as a build daemon would (scripts/package-debian.sh --clean-room, under
# umask 027, so that a builder's umask shows if it leaks) and checks them as a user would meet
# them: the build gives every artefact; lintian --pedantic finds no error or warning in the
# source or binary packages; every folder they hold is 0755 and no program has a RUNPATH;
# szinkod needs no Qt or X, and its package holds its shell completions; the desktop entry
# and metainfo validate; exactly the files just built get installed, even over the same
# version, and each is on disk as packed; the manual pages render; the installed programs
# run; the autopkgtests pass; purging leaves nothing behind; and piuparts' install and purge
# test passes in a minimal chroot.
# Needs root: it installs system-wide and makes chroots.
#
# Usage: scripts/check-package-debian.sh [<.changes file>]
#   With a .changes file, checks that build instead of building anew.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/identity.sh
source scripts/lib/identity.sh

# The build gets umask 027; the tools that check it here (apt's sandbox user reads what
# autopkgtest writes) get the usual one, whatever the caller's is.
umask 022
[ "$(id -u)" -eq 0 ] || fail "needs root: it installs the packages system-wide and makes chroots"

bash scripts/setup-debian.sh desktop-file-utils appstream lintian man-db binutils \
    piuparts autopkgtest mmdebstrap qt6-qpa-plugins
# The window's package is named after its command (the debian_identity test holds debian/ to it).
window=$(identity command)

if [ $# -gt 0 ]; then
    changes=$(realpath "$1")
else
    started=$SECONDS
    mapfile -t made < <(umask 027 && bash scripts/package-debian.sh --clean-room)
    [ ${#made[@]} -gt 0 ] || fail "scripts/package-debian.sh --clean-room failed"
    changes=$(realpath "${made[0]}")
    echo "$script_name: the clean-room build took $((SECONDS - started)) s"
fi
out=$(dirname "$changes")
source_name=$(sed -n 's/^Source: //p' "$changes")
version=$(sed -n 's/^Version: //p' "$changes")
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
upstream_version=${version%-*}

# What the build must give: the source package, its record, the two binary packages and
# their debug symbols.
expected=(
    "${source_name}_$version.dsc"
    "${source_name}_$upstream_version.orig.tar.xz"
    "${source_name}_$version.debian.tar.xz"
    "${source_name}_${version}_$arch.buildinfo"
    "${window}_${version}_$arch.deb"
    "$window-dbgsym_${version}_$arch.deb"
    "szinkod_${version}_$arch.deb"
    "szinkod-dbgsym_${version}_$arch.deb"
)
for file in "${expected[@]}"; do
    [ -s "$out/$file" ] || fail "the build gave no $file"
    grep -q " $file\$" "$changes" || fail "$changes does not list $file"
done
packages=("$window" szinkod)
debs=("$out/${window}_${version}_$arch.deb" "$out/szinkod_${version}_$arch.deb")

# Infos are shown but pass; an error or a warning fails.
lintian --pedantic --display-info --fail-on error,warning "$changes" \
    || fail "lintian found errors or warnings"

work=$(mktemp -d)
at_exit rm -rf "$work"

for deb in "${debs[@]}"; do
    package=$(dpkg-deb --field "$deb" Package)
    # Every folder 0755, whatever the builder's umask was.
    odd=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $1, $NF}')
    [ -z "$odd" ] || fail "$package holds folders that are not 0755: $odd"
    dpkg-deb -x "$deb" "$work/$package"
    for program in "$work/$package"/usr/bin/*; do
        if readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)'; then
            fail "$package's $(basename "$program") has a RUNPATH"
        fi
    done
done

# szinkod stands alone: neither its package nor its program may bring Qt or X.
gui='qt|x11|libx|xcb|wayland|libgl|libegl|fontconfig|freetype|canberra|fonts-'
depends=$(dpkg-deb --field "$out/szinkod_${version}_$arch.deb" Depends Recommends)
if grep -Eiq "$gui" <<<"$depends"; then fail "szinkod's package depends on Qt or X: $depends"; fi
needed=$(readelf -d "$work/szinkod/usr/bin/szinkod" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if grep -Eiq "$gui" <<<"$needed"; then fail "szinkod links Qt or X: $needed"; fi

# szinkod's package holds its shell completions where debian/szinkod.install puts them (the
# debian_identity test holds that list to where the build installs them).
szinkod_files=$(dpkg-deb --contents "$out/szinkod_${version}_$arch.deb" | awk '{print $NF}')
mapfile -t completions < <(grep -E 'completion' debian/szinkod.install)
[ ${#completions[@]} -eq 3 ] || fail "debian/szinkod.install should list three shell completions: ${completions[*]}"
for completion in "${completions[@]}"; do
    grep -qxF "./$completion" <<<"$szinkod_files" || fail "szinkod's package holds no /$completion"
done

# The window's package holds one desktop entry and one metainfo file, named by the
# application ID (the debian_identity test holds debian/ to it).
desktop_entries=("$work/$window"/usr/share/applications/*.desktop)
metainfo_files=("$work/$window"/usr/share/metainfo/*.metainfo.xml)
if [ ${#desktop_entries[@]} -ne 1 ] || [ ! -f "${desktop_entries[0]}" ]; then
    fail "$window should hold one desktop entry, not: ${desktop_entries[*]}"
fi
if [ ${#metainfo_files[@]} -ne 1 ] || [ ! -f "${metainfo_files[0]}" ]; then
    fail "$window should hold one metainfo file, not: ${metainfo_files[*]}"
fi
desktop-file-validate "${desktop_entries[0]}"
appstreamcli validate --no-net "${metainfo_files[0]}"

# dpkg -i installs these very files even when the same version is in place; apt then brings
# whatever they depend on that is missing.
env DEBIAN_FRONTEND=noninteractive dpkg -i "${debs[@]}" ||
    env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -f -y --no-install-recommends

# Whatever the tools said, the system must now hold these packages, and each of their files
# exactly as packed: a held, diverted or otherwise stale copy would keep other bytes.
for deb in "${debs[@]}"; do
    package=$(dpkg-deb --field "$deb" Package)
    [ "$(dpkg-query -W -f='${Status} ${Version}' "$package")" = "install ok installed $version" ] \
        || fail "$package $version from $deb is not what is installed"
    dpkg-deb --control "$deb" "$work/$package.control"
    (cd / && md5sum --check --quiet "$work/$package.control/md5sums") \
        || fail "the installed files differ from those in $deb"
    cmp -s "$work/$package.control/md5sums" "/var/lib/dpkg/info/$package.md5sums" \
        || fail "dpkg's record of $package is not that of $deb"
    dpkg --verify "$package" || fail "dpkg --verify finds changed files of $package"
done

programs=("$window" szinkod)
for program in "${programs[@]}"; do
    if strings -a "/usr/bin/$program" | grep -E "/build/$source_name-|$PWD"; then
        fail "the installed $program holds a build folder's path"
    fi
    [ "$(man -w "$program")" = "/usr/share/man/man1/$program.1.gz" ] || fail "man $program finds no page of its own"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings "$program" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $program warns: $warnings"
    # Through a file: grep -q quitting early would end man with SIGPIPE, failing the pipe.
    LC_ALL=C.UTF-8 MANWIDTH=80 man "$program" >"$work/$program.txt"
    grep -q "^NAME" "$work/$program.txt" || fail "man $program renders no NAME"
done

# szinkod(1) in Hungarian, found by man under a Hungarian locale where one is installed.
if locale -a 2>/dev/null | grep -qix 'hu_HU.utf8'; then
    [ "$(LC_ALL=hu_HU.UTF-8 man -w szinkod)" = /usr/share/man/hu/man1/szinkod.1.gz ] \
        || fail "man szinkod finds no Hungarian page under a Hungarian locale"
    LC_ALL=hu_HU.UTF-8 MANWIDTH=80 man szinkod >"$work/szinkod.hu.txt"
    grep -q "^NÉV" "$work/szinkod.hu.txt" || fail "the Hungarian man szinkod renders no NÉV"
fi

[ "$(LANGUAGE=en /usr/bin/szinkod --encode 4k7 1)" = "Sárga Ibolya Fekete Barna Barna" ] \
    || fail "the installed szinkod does not encode 4k7"
[ "$(LC_ALL=hu_HU.UTF-8 /usr/bin/szinkod fekete | head -n 1)" = "olvasat       nulla ohmos átkötés: egyetlen fekete sáv" ] \
    || fail "the installed szinkod does not answer in Hungarian under a Hungarian locale"
# The window must start and stay up until it is ended: timeout ends it with status 124.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "/usr/bin/$window" || status=$?
[ "$status" -eq 124 ] || fail "the installed program exited early with status $status"

env DEBIAN_FRONTEND=noninteractive dpkg --purge "${packages[@]}"
for deb in "${debs[@]}"; do
    package=$(dpkg-deb --field "$deb" Package)
    # Once purged, dpkg-query knows nothing of the package or calls it "unknown ok not-installed".
    state=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) || true
    [ -z "$state" ] || [ "$state" = "unknown ok not-installed" ] \
        || fail "$package is still known to dpkg after purging ($state)"
    left=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\.||' | while read -r path; do
        # A folder stays where other packages or files still use it.
        if [ -e "$path" ] && { [ ! -d "$path" ] || { [ -z "$(ls -A "$path")" ] && ! dpkg -S "$path" >/dev/null 2>&1; }; }
        then echo "$path"; fi
    done)
    [ -z "$left" ] || fail "purging $package left behind: $left"
done

# The packages' own tests, on this machine (the null runner), against these very files:
# autopkgtest installs them and what the tests need, and removes them after.
if ! autopkgtest --output-dir="$work/autopkgtest" "${debs[@]}" "$out/${source_name}_$version.dsc" -- null; then
    cp "$work/autopkgtest/log" build/autopkgtest.log 2>/dev/null || true
    fail "autopkgtest failed (its log is in build/autopkgtest.log)"
fi
env DEBIAN_FRONTEND=noninteractive dpkg --purge "${packages[@]}" >/dev/null

# Installed into a minimal bookworm with nothing else, and purged, each package must leave
# the system as it was.
minbase=$(bash scripts/clean-room.sh base minbase)
for deb in "${debs[@]}"; do
    piuparts --basetgz="$minbase" --keep-sources-list --no-upgrade-test "$deb" >"$work/piuparts.log" 2>&1 || {
        tail -n 40 "$work/piuparts.log"
        fail "piuparts failed on $deb"
    }
    { grep -E ' PASS: ' "$work/piuparts.log" || true; } | tail -n 1
done

echo "$script_name: ${expected[*]} built in a clean room; they pass lintian --pedantic," \
     "hold 0755 folders and no RUNPATH, install as packed, their manual pages render, their" \
     "programs and autopkgtests run, and they purge cleanly, here and under piuparts"
