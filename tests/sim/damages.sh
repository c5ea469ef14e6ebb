#!/usr/bin/env bash
# usage: damages.sh SIM COUNT
# Damages a saved career at random, COUNT times, and looks at it with --inspect. Each time the load must end in one of
# the two careers that were saved, or refuse; and looking must change nothing in the folder.
set -euo pipefail
sim=$1 count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

world() { sed -n 's/^  "world": "\(.*\)",\{0,1\}$/\1/p' <<<"$1"; }
state() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec sha1sum {} + | sort); }
inspect() {
    local before
    before=$(state "$1")
    "$sim" --inspect "$1" || true
    [[ $(state "$1") == "$before" ]] || { echo "Looking at $1 changed it" >&2; return 1; }
}

# Two careers a season apart: the newest folder holds the later, and the other the earlier.
"$sim" --seed 3 --seasons 0 --data-dir "$work/saved" >/dev/null
cp -r "$work/saved/1" "$work/earlier"
"$sim" --seed 3 --seasons 1 --data-dir "$work/saved" >/dev/null
newest=$(sed -n 's/^  "LastSave1": \([0-9]\),\{0,1\}$/\1/p' "$work/saved/settings.json")
older=$((3 - newest)) older_folder=1
((older == 1)) || older_folder=1_2
rm -rf "$work/saved/$older_folder"
mv "$work/earlier" "$work/saved/$older_folder"
number=$(grep -o '"save":[0-9]*' "$work/saved/$older_folder/SaveManifest.json" | cut -d: -f2)
sed -i "s/\"SaveNumber1_$older\": [0-9]*/\"SaveNumber1_$older\": $number/" "$work/saved"/settings.json*

report=$(inspect "$work/saved")
newest=$(world "$report")
folder=$(sed -n 's/^  "folder": "\(.*\)\/",$/\1/p' <<<"$report")
[[ -n $newest && -n $folder ]] || { echo "The saved career does not load: $report"; exit 1; }
[[ $(world "$(inspect "$work/saved")") == "$newest" ]] || { echo "Two loads of one save differ"; exit 1; }
cp -r "$work/saved" "$work/other"
rm "$work/other/$folder/UserBinary.zef"
other=$(world "$(inspect "$work/other")")
[[ -n $other && $other != "$newest" ]] || { echo "The older folder does not hold a career of its own"; exit 1; }

mapfile -t files < <(cd "$work/saved" && find . -type f | sort)
damage() {
    local file=$1 size
    size=$(stat -c %s "$file")
    case $((RANDOM % 7)) in
    0) ((size == 0)) || printf "\\x$(printf %02x $((RANDOM % 256)))" |
        dd of="$file" bs=1 seek=$(((RANDOM * 32768 + RANDOM) % size)) conv=notrunc status=none
        echo "changed a byte of $file" ;;
    1) truncate -s $(((RANDOM * 32768 + RANDOM) % (size + 1))) "$file"; echo "cut $file" ;;
    2) head -c $((1 + RANDOM % 64)) /dev/urandom >>"$file"; echo "extended $file" ;;
    3) rm "$file"; echo "deleted $file" ;;
    4) : >"$file"; echo "emptied $file" ;;
    5) local twin=${file/\/1\//\/1_2\/}
        [[ $twin != "$file" ]] || twin=${file/\/1_2\//\/1\/}
        [[ ! -e $twin || $twin == "$file" ]] || cp "$twin" "$file"
        echo "replaced $file by $twin" ;;
    6) rm -f settings.json settings.json.spare; echo "deleted the settings" ;;
    esac
}

RANDOM=1
loaded=0 fell_back=0 refused=0
for ((trial = 1; trial <= count; ++trial)); do
    rm -rf "$work/trial"
    cp -r "$work/saved" "$work/trial"
    done_to=()
    for ((step = 0; step <= RANDOM % 2; ++step)); do
        file=${files[RANDOM % ${#files[@]}]}
        [[ -e $work/trial/$file ]] || continue
        done_to+=("$(cd "$work/trial" && damage "$file")")
    done
    report=$(inspect "$work/trial")
    case $(world "$report") in
    "$newest") ((++loaded)) ;;
    "$other") ((++fell_back)) ;;
    "") grep -q '"refused"' <<<"$report" || { echo "Trial $trial neither loaded nor refused: $report"; exit 1; }
        ((++refused)) ;;
    *) printf 'Trial %s loaded a third career after:\n' "$trial"; printf '  %s\n' "${done_to[@]}"; exit 1 ;;
    esac
done
echo "Of $count damaged careers $loaded loaded as saved, $fell_back from the other folder and $refused were refused"
