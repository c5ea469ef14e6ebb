#!/usr/bin/env bash
# usage: seasons.sh TOUR FOLDER
# A whole season through the window in each role, side by side. Each leaves the pictures of what it read in the folder.
set -euo pipefail
tour=$1 folder=$2
pids=()
for walk in Director:landscape Chairman:portrait Manager:landscape; do
    role=${walk%:*} orientation=${walk#*:}
    env -u DISPLAY "$tour" --journey "SeasonAs$role" --orientation "$orientation" --out "$folder/$role" |
        sed "s/^/$role: /" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
