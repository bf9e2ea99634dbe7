#!/usr/bin/env bash
# Installs what is needed, builds, starts the simulated unit on a pseudo-terminal and the programmer with
# COM2 pointed at it. Log on with Connect > Log On (or the lamp button) and the PIN printed below.
# Any further arguments go to the programmer (for example --time-scale 0.2). PROGRAM=Vardexprj31 or
# PROGRAM=Vardexprj2 starts one of the older programs instead. The programmer runs in build/run, where the
# oldest program's clip "orvane.avi" lives.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
PROGRAM=${PROGRAM:-Vardexprj33}
PIN=${VARDEX_DEMO_PIN:-1234}
# Only what the demo runs: the programmer, the simulator and the oldest program's clip.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target "$PROGRAM" vardex-sim orvane_clip
# A link of this run's own, so two demos do not clash.
device="$(mktemp -u "${TMPDIR:-/tmp}/vardex-demo-com2.XXXXXX")"
"$BUILD_DIR/sim/vardex-sim" --pin "$PIN" --residents 25 --events 40 --link "$device" &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$device" ] && break; sleep 0.1; done
echo
echo "Simulated unit on $device (COM2). Log on with the PIN $PIN."
echo
program="$(cd "$BUILD_DIR" && pwd)/src/$PROGRAM"
cd "$BUILD_DIR/run"
"$program" --port "COM2=$device" "$@"
