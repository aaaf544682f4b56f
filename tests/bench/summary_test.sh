#!/usr/bin/env bash
# Runs the bench's frame modes for two frames each and checks its last line: "summary", the
# mode, the frame count and four figures for each of the three scenes as key=value pairs.
# Usage: summary_test.sh BENCH
set -u
out=$("$1" frames 2) || { echo "the bench failed"; echo "$out"; exit 1; }
echo "$out"
shots=$(echo "$out" | sed -n 's/^pictures of the last frame of each: //p')
for scene in one_view four_views rerolls; do
  [ -s "$shots/$scene.png" ] || { echo "no picture of $scene in $shots"; exit 1; }
done
rm -rf "$shots"
summary=$(echo "$out" | grep '^summary ')
pairs='one_view_ms=[0-9.]+ one_view_fastest_ms=[0-9.]+ one_view_layer_ms=[0-9.]+ one_view_allocations=[0-9.]+'
pairs="$pairs ${pairs//one_view/four_views} ${pairs//one_view/rerolls}"
echo "$summary" | grep -Eqx "summary mode=frames frames=2 $pairs" || { echo "the summary line is not as read"; exit 1; }
