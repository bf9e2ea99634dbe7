#!/usr/bin/env bash
# Builds the Debian package of the programs (build-package/vardex-programmer_*.deb): the three programs,
# vardex, vardex-sim, desktop entries, icon, man pages, the window's help pages, README and the udev rule for
# USB serial adapters.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${PACKAGE_BUILD_DIR:-build-package}
# The default target builds everything the package installs (programs, icons, man pages, the changelog);
# the tests and benchmarks are left out.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDEX_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
ls "$BUILD_DIR"/vardex-programmer_*.deb
