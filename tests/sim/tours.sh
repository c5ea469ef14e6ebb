#!/usr/bin/env bash
# usage: tours.sh TOUR FOLDER [SEED...]
# The whole tour in a world of each seed, in landscape in English and in portrait in German and the other way round.
# Without seeds it draws three of its own, and prints them first, so that whatever fails can be walked again.
set -euo pipefail
export tour=$1 folder=$2
shift 2
seeds=("$@")
while ((${#seeds[@]} < 3)); do seeds+=($(((RANDOM << 15 | RANDOM) + 1))); done
echo "The tour's seeds: ${seeds[*]}"

walk() {
    local seed=$1 orientation=$2 language=$3
    env -u DISPLAY "$tour" --seed "$seed" --orientation "$orientation" --language "$language" \
        --out "$folder/$seed-$orientation-$language" | sed "s/^/seed $seed, $orientation, $language: /"
}

export -f walk
failed=0
for seed in "${seeds[@]}"; do
    printf '%s landscape en-GB\n%s portrait de-DE\n%s portrait en-GB\n%s landscape de-DE\n' "$seed" "$seed" "$seed" "$seed"
done | xargs -P "${TOUR_JOBS:-$(nproc)}" -L 1 bash -o pipefail -c 'walk "$@"' walk || failed=1
((failed == 0)) || echo "The tour failed on one of the seeds ${seeds[*]}: see above and $folder/" >&2
exit $failed
