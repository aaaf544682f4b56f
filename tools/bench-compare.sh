#!/bin/sh
# Frame times of two builds side by side: runs their frame benches in turn, on the two quiet
# cores with two software-GL threads, and prints each round and the median ratio new/old.
# Usage: tools/bench-compare.sh OLD_BUILD NEW_BUILD [rounds] [frames]
# (each build is a build folder holding Data and tools/bench/marrowgate-bench, or the older
# tools/render-bench/marrowgate-render-bench, whose table the frame mode still prints).
set -eu
old=${1:?old build folder}
new=${2:?new build folder}
rounds=${3:-5}
frames=${4:-150}
out=$(mktemp -d /tmp/bench-compare-XXXXXX)
trap 'rm -rf "$out"' EXIT

run() {  # build label round
    if [ -x "$1/tools/bench/marrowgate-bench" ]; then set -- "$1" "$2" "$3" "$1/tools/bench/marrowgate-bench" frames
    else set -- "$1" "$2" "$3" "$1/tools/render-bench/marrowgate-render-bench"; fi
    LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a "$4" ${5:+"$5"} "$frames" --data "$1" >"$out/$2.$3" 2>&1
}

# The scene's mean frame time and fastest frame, from one run's table.
field() {  # file scene-name column(1 mean, 2 fastest)
    awk -v name="$2" -v column="$3" 'index($0, name) == 1 {
        split(substr($0, length(name) + 1), f, " "); print (column == 1 ? f[1] : f[3]) }' "$1"
}

i=1
while [ "$i" -le "$rounds" ]; do
    # Alternate which build goes first, so neither always meets a warmer machine.
    if [ $((i % 2)) -eq 1 ]; then run "$old" old "$i"; run "$new" new "$i"
    else run "$new" new "$i"; run "$old" old "$i"; fi
    i=$((i + 1))
done

for scene in "one view" "four views" "HELP3+HELP4"; do
    for column in 1 2; do
        ratios=""
        i=1
        while [ "$i" -le "$rounds" ]; do
            a=$(field "$out/old.$i" "$scene" "$column")
            b=$(field "$out/new.$i" "$scene" "$column")
            ratios="$ratios $a:$b"
            i=$((i + 1))
        done
        echo "$ratios" | tr ' ' '\n' | awk -F: -v scene="$scene" -v column="$column" 'NF == 2 {
            n++; old[n] = $1; new[n] = $2; r[n] = $2 / $1; line = line sprintf(" %.3f/%.3f", $1, $2) }
            END {
                for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (r[j] < r[i]) { t = r[i]; r[i] = r[j]; r[j] = t }
                median = n % 2 ? r[(n + 1) / 2] : (r[n / 2] + r[n / 2 + 1]) / 2
                printf "%-12s %-7s median ratio new/old %.3f  (ms old/new:%s)\n", scene,
                    column == 1 ? "mean" : "fastest", median, line }'
    done
done
