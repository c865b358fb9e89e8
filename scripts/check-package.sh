#!/usr/bin/env bash
# Builds the package, validates its desktop entry and metainfo, installs it with apt (so its
# dependencies resolve) and starts the installed program on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh desktop-file-utils appstream
deb=$(bash scripts/package.sh | tail -n 1)

desktop-file-validate packaging/hu.druvesk.ResistorBands.desktop
appstreamcli validate --no-net packaging/hu.druvesk.ResistorBands.metainfo.xml

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"

for file in /usr/bin/resistor-bands /usr/bin/szinkod \
            /usr/share/applications/hu.druvesk.ResistorBands.desktop \
            /usr/share/metainfo/hu.druvesk.ResistorBands.metainfo.xml \
            /usr/share/icons/hicolor/32x32/apps/hu.druvesk.ResistorBands.png; do
    [ -f "$file" ] || { echo "check-package: $file is not installed" >&2; exit 1; }
done

[ "$(/usr/bin/szinkod --encode 4k7 1)" = "Sárga Ibolya Fekete Barna Barna" ] \
    || { echo "check-package: the installed szinkod does not encode 4k7" >&2; exit 1; }

# The program must start and stay up until it is ended: timeout ends it with status 124.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/resistor-bands || status=$?
if [ "$status" -ne 124 ]; then
    echo "check-package: the installed program exited early with status $status" >&2
    exit 1
fi
echo "check-package: $deb installs, and the installed program starts and stays up"
