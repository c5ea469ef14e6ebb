#!/usr/bin/env bash
# usage: monkeys.sh TOUR STEPS FOLDER SEED...
# A monkey for each seed, the even ones in portrait. Each leaves its moves in the folder.
set -euo pipefail
export tour=$1 steps=$2 folder=$3
shift 3

play() {
    local orientations=(portrait landscape)
    env -u DISPLAY "$tour" --monkey "$steps" --seed "$1" --orientation "${orientations[$1 % 2]}" --out "$folder/$1" |
        sed "s/^/seed $1: /"
}

export -f play
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 bash -o pipefail -c 'play "$1"' play
