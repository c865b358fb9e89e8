#!/usr/bin/env bash
# Builds the Debian package of the program into build/release/, and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-shlibdeps (dpkg-dev) and file work out the package's library dependencies.
bash scripts/setup-debian.sh dpkg-dev file
cmake --preset release
cmake --build --preset release --target Project1 szinkod
rm -f build/release/resistor-bands_*.deb
(cd build/release && cpack -G DEB >/dev/null)
ls build/release/resistor-bands_*.deb
