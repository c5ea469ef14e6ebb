#!/usr/bin/env bash
# usage: quits.sh GAME SIM
# Each line of the log is on the disk as soon as it is written: it outlasts a kill. Asked to end, by SIGTERM or SIGINT,
# the game closes as its window's close button would, and says why in its last line. However it ends, the career in
# its folder goes on from the day it was saved on.
set -euo pipefail
# The game runs in a group of its own, as from a terminal; a shell would have it ignore SIGINT otherwise.
set -m
game=$1 sim=$2
work=$(mktemp -d) runner=
trap '[[ -z $runner ]] || kill -KILL $runner 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# Without a display, and without the warning that a missing runtime folder would bring: a warning was always written
# through, and would hide the lines before it.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
first_line='\[info\] Touchline .*, seed [0-9]*$'

# Waits for a condition a tenth of a second at a time, for at most as many tenths as asked.
within() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The day that the career in a folder goes on from. Looks at a copy, because opening a career saves it.
saved_day() {
    rm -rf "$work/copy"
    cp -r "$1" "$work/copy"
    "$sim" --seed 1 --seasons 0 --data-dir "$work/copy" | sed -n 's/^Playing from //p'
}

# A career saved in the folder that the game starts on.
"$sim" --seed 1 --seasons 0 --data-dir "$work/career" >/dev/null
day=$(saved_day "$work/career")
[[ -n $day ]] || { echo "The career to start from was not saved"; exit 1; }

for signal in KILL TERM INT; do
    data="$work/$signal"
    cp -r "$work/career" "$data"
    rm -f "$data/touchline.log" "$data/touchline.lock"
    "$game" --data-dir "$data" >"$work/$signal.out" 2>&1 &
    runner=$!
    # The game takes its folder and then writes its first line, an info line.
    within 300 test -e "$data/touchline.lock" || { echo "SIG$signal: the game did not start"; exit 1; }
    within 10 grep -q "$first_line" "$data/touchline.log" ||
        { echo "SIG$signal: the first line was not in the log a second after the game took its folder"; exit 1; }
    kill -"$signal" $runner
    status=0
    within 100 bash -c "! kill -0 $runner 2>/dev/null" || { echo "SIG$signal: the game is still running"; exit 1; }
    wait $runner 2>/dev/null || status=$?
    runner=
    grep -q "$first_line" "$data/touchline.log" || { echo "SIG$signal: the first line is lost"; exit 1; }
    after=$(saved_day "$data")
    [[ $after == "$day" ]] || { echo "SIG$signal took the career from $day to ${after:-nothing}"; exit 1; }
    [[ $signal == KILL ]] && continue
    ((status == 0)) || { echo "SIG$signal: the game ended with $status"; cat "$work/$signal.out"; exit 1; }
    number=$(kill -l "$signal")
    [[ $(tail -n 1 "$data/touchline.log") == *"[info] Quitting on signal $number" ]] ||
        { echo "SIG$signal: the log does not end with the quit"; tail -n 3 "$data/touchline.log"; exit 1; }
done
echo "The log kept its lines and the career its day ($day) through SIGKILL, SIGTERM and SIGINT, and the game quit in" \
    "order on the last two"
