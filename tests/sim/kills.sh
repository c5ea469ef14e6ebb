#!/usr/bin/env bash
# usage: kills.sh SIM COUNT
# Kills a running career in and around its saves. Each time it must load again, and never from an earlier day.
set -euo pipefail
sim=$1 count=$2
work=$(mktemp -d) runner=
trap '[[ -z $runner ]] || kill -KILL $runner; rm -rf "$work"' EXIT

# A save empties one of the slot's two folders, and writes the list of its files last.
is_saving() {
    local whole=("$work"/career/*/SaveManifest.json "$work"/career/*/*/SaveManifest.json)
    ((${#whole[@]} < 2))
}
# Looks at a copy, because opening a career saves it and would mend what the kill has left.
saved_day() {
    rm -rf "$work/copy"
    cp -r "$work/career" "$work/copy"
    "$sim" --seed 1 --seasons 0 --data-dir "$work/copy" | sed -n 's/^Playing from //p'
}

shopt -s nullglob
RANDOM=1
"$sim" --seed 1 --seasons 1 --data-dir "$work/career"
day=$(saved_day) torn=0
for ((kill = 1; kill <= count; ++kill)); do
    "$sim" --seed $kill --seasons 1 --reload-every 1 --data-dir "$work/career" >/dev/null &
    runner=$!
    sleep "0.$((RANDOM % 10))"
    # A run that begins on the last day of a season has played it before a save can be caught.
    until is_saving || ! kill -0 $runner 2>/dev/null; do :; done
    sleep "0.0$((RANDOM % 6))$((RANDOM % 10))"
    kill -KILL $runner 2>/dev/null || true
    status=0
    wait $runner 2>/dev/null || status=$?
    runner=
    ((status == 0 || status == 128 + 9)) || { echo "Kill $kill: the career stopped by itself with $status"; exit 1; }
    ! is_saving || ((++torn))

    before=$day
    day=$(saved_day)
    [[ ! $day < $before ]] || { echo "Kill $kill took the career back from $before to $day"; exit 1; }
done
echo "The career survived $count kills, $torn of them in the middle of a save, and has reached $day"
