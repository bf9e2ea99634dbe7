#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# The site database's tests run on SQLite and on a real PostgreSQL server, started here for the run.
pg_folder=$(mktemp -d /tmp/vardex-pg.XXXXXX)
chmod 755 "$pg_folder"
trap 'scripts/pg-test-server.sh stop "$pg_folder"' EXIT
VARDEX_TEST_POSTGRES=$(scripts/pg-test-server.sh start "$pg_folder" | tail -n 1)
export VARDEX_TEST_POSTGRES
# Most tests spend their time waiting (scaled timers, the simulated unit's pacing, a server's restart), not
# computing: twice as many at once as there are cores keep the cores busy.
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600 -j "$(( $(nproc) * 2 ))"
# The fault matrix's own count of the cases that held (CTest keeps a passing test's output in its log).
grep -h "fault matrix:" "$BUILD_DIR"/Testing/Temporary/LastTest*.log | tail -n 1 || true
# Every fuzz target once over its committed corpus (the regression cases of earlier findings).
scripts/fuzz.sh --regression
