#!/usr/bin/env bash
# usage: same-seed.sh SIM
# A season played twice from one seed leaves the same bytes on disk, and from another seed it does not.
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$sim" --seed "$2" --seasons 1 --reload-every 100 --data-dir "$work/$1"; }
play first 7
play again 7
play other 8
diff --recursive --brief "$work/first" "$work/again"
! diff --recursive --brief "$work/first" "$work/other" >/dev/null
