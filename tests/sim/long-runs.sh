#!/usr/bin/env bash
# usage: long-runs.sh SIM SANITIZED_SIM REPORT_FOLDER [JOBS]
# The careers of ./check --deep. Each leaves its output and its report in the folder.
set -euo pipefail
export sim=$1 sanitized=$2 reports=$3
mkdir -p "$reports"
roles=(director chairman manager unemployed)

# A line for each: its name, the variable that holds its program, and its arguments.
careers() {
    echo "sanitized sanitized --seed 99 --seasons 3 --reload-every 5"
    # Thirty seasons in each role on five seeds, whose figures must stay believable once the first three are over.
    for run in {0..4}; do
        for i in "${!roles[@]}"; do
            local seed=$((100 + 4 * run + i))
            echo "${roles[i]}-$seed sim --seed $seed --seasons 30 --role ${roles[i]} --data-set $(((i + run) % 2 + 1))" \
                "--check-from 4"
        done
    done
    for seed in {1..20}; do
        echo "seed-$seed sim --seed $seed --seasons 3 --role ${roles[seed % 4]} --data-set $((seed / 4 % 2 + 1))"
    done
}

play() {
    local name=$1 program=${!2}
    shift 2
    if "$program" "$@" --report "$reports/$name.json" >"$reports/$name.log" 2>&1; then
        # A figure that a rule of the game carries out of its bounds is told, season by season in the log, and
        # does not fail the career.
        local known
        known=$(grep '^out of bounds' "$reports/$name.log" |
            sed -E 's/^out of bounds with seed [0-9]+, season [0-9]+: //; s/ [0-9.]+( %)?, not (within|under) .* \(known:/ (known:/' |
            sort | uniq -c | sed -E 's/^ *([0-9]+) /    seasons: \1, /' || true)
        if [[ -n $known ]]; then
            printf 'clean: %s, but out of bounds by known rules of the game:\n%s\n' "$name" "$known"
        else
            echo "clean: $name"
        fi
    else
        echo "FAILED: $program $*"
        tail -n 40 "$reports/$name.log"
        return 1
    fi
}

export -f play
careers | xargs -L 1 -P "${4:-$(nproc)}" bash -c 'play "$@"' play
