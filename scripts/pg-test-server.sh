#!/usr/bin/env bash
# Starts a throw-away PostgreSQL server for the tests: a new cluster in a temporary folder, listening on
# 127.0.0.1 only (and a socket in that folder), with a database "vardex" its owner may use without a
# password from this machine. Prints the URL the tests take (VARDEX_TEST_POSTGRES) on its last line.
#   scripts/pg-test-server.sh start FOLDER    (FOLDER is created; stop with: scripts/pg-test-server.sh stop FOLDER)
#   scripts/pg-test-server.sh halt FOLDER     (the server killed at once, its data kept: as a crash)
#   scripts/pg-test-server.sh resume FOLDER   (started again on its port after a halt)
set -euo pipefail
action=${1:?start or stop}
folder=${2:?a folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "pg-test-server: PostgreSQL is not installed" >&2; exit 1; }
# The server refuses to run as root: it runs as the postgres account then.
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    as_owner=(runuser -u postgres --)
fi
case "$action" in
start)
    mkdir -p "$folder"
    [ "$(id -u)" -ne 0 ] || chown postgres: "$folder"
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U vardex --auth=trust -E UTF8 >"$folder/initdb.log" 2>&1
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$folder" start >/dev/null
    "${as_owner[@]}" "$bin/createdb" -h 127.0.0.1 -p "$port" -U vardex vardex
    echo "$port" >"$folder/port"
    echo "postgresql://vardex@127.0.0.1:$port/vardex"
    ;;
halt)
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null
    ;;
resume)
    port=$(cat "$folder/port")
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$folder" start >/dev/null
    ;;
stop)
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$folder"
    ;;
esac
