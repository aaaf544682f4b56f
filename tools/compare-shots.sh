#!/bin/sh
# The pictures two builds' drawing tests wrote (tests/*/shots), compared pixel by pixel: for
# every picture the number of pixels that differ and their root-mean-square difference
# (0-255, over the differing pixels only). Run the same tests in both builds first.
# Usage: tools/compare-shots.sh OLD_BUILD NEW_BUILD
set -eu
old=${1:?old build folder}
new=${2:?new build folder}
same=0
changed=0
for picture in "$old"/tests/*/shots/*.png; do
    name=${picture#"$old"/}
    other="$new/$name"
    if [ ! -f "$other" ]; then
        echo "missing  $name"
        continue
    fi
    count=$(compare -metric AE "$picture" "$other" null: 2>&1 || true)
    if [ "$count" = 0 ]; then
        same=$((same + 1))
        continue
    fi
    changed=$((changed + 1))
    # MSE comes normalised to 0..1 over all pixels; scale it to the differing ones.
    mse=$(compare -metric MSE "$picture" "$other" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
    pixels=$(identify -format '%[fx:w*h]' "$picture")
    echo "$count $mse $pixels" | awk -v name="$name" '{
        printf "differs  %-48s %7d pixels, RMS %.1f\n", name, $1, 255 * sqrt($2 * $3 / $1) }'
done
echo "identical: $same, different: $changed"
