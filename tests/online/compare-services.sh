#!/usr/bin/env bash
# usage: tests/online/compare-services.sh BEFORE-SERVER AFTER-SERVER ONLINE-TESTS
#
# Runs the full load test against two builds of touchline-server, each alone on loopback with a folder of its own,
# one after the other, and prints their figures side by side. Each run ends by itself.
set -euo pipefail
(($# == 3)) || { sed -n 2p "$0" >&2; exit 2; }
before=$1 after=$2 tests=$3
work=$(mktemp -d)
server=
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

run() { # name server hosts
    local name=$1 binary=$2 hosts=$3 port
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    mkdir -p "$work/$name"
    "$binary" --data-dir "$work/$name/service" --port "$port" --host "$hosts" --trusted-proxies 127.0.0.1 \
        >"$work/$name/server.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do grep -q Listening "$work/$name/server.log" && break; sleep 0.1; done
    LOAD_FULL=1 LOAD_ADDRESS=$port LOAD_PID=$server LOAD_FOLDER="$work/$name/service" \
        timeout 1800 "$tests" --gtest_filter='Load.*' >"$work/$name/test.log" 2>&1 || true
    kill "$server"
    wait "$server" 2>/dev/null || true
    grep '^figure: ' "$work/$name/test.log" | sed 's/^figure: //' >"$work/$name/figures"
    grep -E '^\[  (FAILED|PASSED|SKIPPED) ' "$work/$name/test.log" | sort -u | sed "s/^/$name: /" >&2 || true
}

# The build before may listen on one address only; it is given the first.
run before "$before" 127.0.0.1
run after "$after" 127.0.0.1,::1
python3 - "$work/before/figures" "$work/after/figures" <<'EOF'
import sys
def read(path):
    figures = {}
    for line in open(path):
        name, _, value = line.rstrip("\n").rpartition(" = ")
        figures.setdefault(name, value)
    return figures
before, after = read(sys.argv[1]), read(sys.argv[2])
names = list(dict.fromkeys(list(after) + list(before)))
width = max(len(name) for name in names)
print(f"{'':{width}} | before | after")
for name in names:
    print(f"{name:{width}} | {before.get(name, '-')} | {after.get(name, '-')}")
EOF
