#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz/ and runs
# them.
#   scripts/fuzz.sh --regression   every target once over its committed corpus (what CI runs)
#   scripts/fuzz.sh SECONDS [TARGET...]   a campaign of SECONDS per target; new inputs go to
#                                  build-fuzz/corpus/, findings to build-fuzz/findings/ (add them to
#                                  fuzz/corpus/TARGET once mended, as regression cases)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVARDEX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$FUZZ_DIR" --parallel "$(nproc)"
all=(csv parameters settings_file settings_text directory_line event_line receive avi)
mode=${1:---regression}
shift || true
targets=("${@:-${all[@]}}")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
failed=0
for t in "${targets[@]}"; do
    binary="$FUZZ_DIR/fuzz/fuzz_$t"
    if [ "$mode" = "--regression" ]; then
        if "$binary" -runs=0 fuzz/corpus/"$t"/* >"$FUZZ_DIR/fuzz_$t.log" 2>&1; then
            echo "fuzz regression $t: $(ls fuzz/corpus/"$t" | wc -l) inputs ok"
        else
            echo "fuzz regression $t: FAILED"; tail -30 "$FUZZ_DIR/fuzz_$t.log"; failed=1
        fi
    else
        mkdir -p "$FUZZ_DIR/corpus/$t" "$FUZZ_DIR/findings/$t"
        "$binary" -max_total_time="$mode" -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/findings/$t/" \
            "$FUZZ_DIR/corpus/$t" fuzz/corpus/"$t" >"$FUZZ_DIR/fuzz_$t.log" 2>&1 || failed=1
        echo "fuzz $t: $(grep -E 'stat::number_of_executed_units|cov:' "$FUZZ_DIR/fuzz_$t.log" | tail -2 | tr '\n' ' ')"
    fi
done
exit $failed
