#!/usr/bin/env bash
# Screenshots of the three pages after a download, at scale 1 and 2 (QT_SCALE_FACTOR), into
# ${1:-build/screenshots}/scale-N/: for looking at the window. The transfer window and the import preview of
# scale 1 are the README's pictures: copy them to docs/ when they change.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/screenshots}
cmake --build "$BUILD_DIR" --target screenshots >/dev/null
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$BUILD_DIR/bench/screenshots" "$out/scale-$scale"
done
