#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, ASan and UBSan) in build-fuzz and runs them
# all at once for the given seconds each. A finding fails the run and leaves its input in
# build-fuzz/fuzz/findings/TARGET; what the fuzzers learn is kept in build-fuzz/fuzz/corpus.
# Usage: bash tools/fuzz.sh [SECONDS] [TARGET...]   (default 60 seconds, every target)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_config fuzz_wav fuzz_bmp fuzz_png fuzz_jpeg fuzz_picture fuzz_mesh)
# The seeds come from the release build's Data when there is one, else from this build's own.
data=()
[ -d "$top/build/Data" ] && data=(-DMARROWGATE_FUZZ_DATA="$top/build/Data")
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMARROWGATE_SANITIZE=ON -DMARROWGATE_FUZZ=ON "${data[@]}" >/dev/null
cmake --build "$top/build-fuzz" --target fuzz-targets
cd "$top/build-fuzz/fuzz"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "corpus/$target" "work/$target" "findings/$target" logs
  # Each runs in a working folder of its own ("Config.ini" is written there).
  (cd "work/$target" && exec "$top/build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
     -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="../../findings/$target/" \
     "../../corpus/$target" "../../seeds/$target" >"../../logs/$target.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then status=ok; else status=FINDING; failed=1; fi
  # libFuzzer's last progress line: executions, coverage (cov), features (ft) and corpus.
  last=$(grep -E '^#[0-9]+' "logs/$target.log" | tail -n 1 || true)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "logs/$target.log")
  printf '%-13s %-8s %s runs in %ss: %s\n' "$target" "$status" "${runs:-?}" "$seconds" "$last"
done
[ "$failed" -eq 0 ] || { echo "fuzzing found a fault: see build-fuzz/fuzz/logs and findings" >&2; exit 1; }
