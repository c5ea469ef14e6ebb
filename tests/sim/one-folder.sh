#!/usr/bin/env bash
# usage: one-folder.sh SIM
# A second copy on a data folder in use is refused with its own exit code, and the folder is free again once the first
# copy has been killed.
set -euo pipefail
sim=$1
work=$(mktemp -d)
first=0
trap 'kill -9 "$first" 2>/dev/null || true; rm -rf "$work"' EXIT

"$sim" --seed 1 --seasons 50 --data-dir "$work/data" >/dev/null 2>&1 &
first=$!
for _ in $(seq 600); do
    [ -e "$work/data/touchline.lock" ] && break
    sleep 0.1
done

status=0
"$sim" --seed 2 --seasons 0 --data-dir "$work/data" >/dev/null 2>"$work/refused" || status=$?
[ "$status" -eq 3 ] || { echo "a second copy ended with $status"; cat "$work/refused"; exit 1; }
grep -q "in use by another copy of the game" "$work/refused"

kill -9 "$first"
wait "$first" 2>/dev/null || true
"$sim" --seed 2 --seasons 0 --data-dir "$work/data" >/dev/null
