#!/usr/bin/env bash
# usage: damages.sh SIM COUNT
# Damages a saved career at random, COUNT times, one to three files at once, and looks at it with --inspect, with the
# settings kept or rebuilt from the folders at random. Each time the load must end in one of the two careers that were
# saved, or refuse, and a newest save left whole must open; and looking must change nothing in the folder.
set -euo pipefail
sim=$1 count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

world() { sed -n 's/^  "world": "\(.*\)",\{0,1\}$/\1/p' <<<"$1"; }
# A file grown to gigabytes holds nothing but the hole, and its size and time tell of any change.
state() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -size -64M -exec sha1sum {} + | sort); }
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
# A third career, whose folders may be put in place of this one's.
"$sim" --seed 5 --seasons 0 --data-dir "$work/another" >/dev/null
stranger=$work/another/$(sed -n 's/^  "LastSave1": 2,\{0,1\}$/1_2/p' "$work/another/settings.json")
[[ $stranger != "$work/another/" ]] || stranger=$work/another/1

mapfile -t files < <(cd "$work/saved" && find . -type f | sort)
damage() {
    local file=$1 size
    size=$(stat -c %s "$file")
    case $((RANDOM % 9)) in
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
    7) truncate -s 3G "$file"; echo "grew $file to 3 GB" ;;
    8) local into=${file%/*}
        if [[ $into == ./1 || $into == ./1_2 ]]; then
            rm -rf "$into" && cp -r "$stranger" "$into"
            echo "put another career's folder in place of $into"
        else
            echo "left $file alone"
        fi ;;
    esac
}

RANDOM=1
loaded=0 fell_back=0 refused=0 rebuilt=0 whole=0
for ((trial = 1; trial <= count; ++trial)); do
    rm -rf "$work/trial"
    cp -r "$work/saved" "$work/trial"
    done_to=()
    for ((step = 0; step <= RANDOM % 3; ++step)); do
        file=${files[RANDOM % ${#files[@]}]}
        [[ -e $work/trial/$file ]] || continue
        done_to+=("$(cd "$work/trial" && damage "$file")")
    done
    if ((RANDOM % 2)); then
        rm -f "$work/trial/settings.json" "$work/trial/settings.json.spare"
        ((++rebuilt))
    fi
    # Whether anything of the newest folder was touched, its manifest included.
    untouched=1
    for done in "${done_to[@]}"; do
        [[ $done != *" ./$folder/"* && $done != *" ./$folder" ]] || untouched=0
    done
    ((untouched == 0)) || ((++whole))
    report=$(inspect "$work/trial")
    case $(world "$report") in
    "$newest") ((++loaded)) ;;
    "$other") ((++fell_back)) ;;
    "") grep -q '"refused"' <<<"$report" || { echo "Trial $trial neither loaded nor refused: $report"; exit 1; }
        ((++refused)) ;;
    *) printf 'Trial %s loaded a third career after:\n' "$trial"; printf '  %s\n' "${done_to[@]}"; exit 1 ;;
    esac
    if ((untouched)) && [[ $(world "$report") != "$newest" ]]; then
        printf 'Trial %s did not open the whole newest save after:\n' "$trial"; printf '  %s\n' "${done_to[@]}"
        echo "$report"
        exit 1
    fi
done
echo "Of $count damaged careers ($rebuilt with the settings rebuilt, $whole with the newest folder whole)" \
    "$loaded loaded as saved, $fell_back from the other folder and $refused were refused"
