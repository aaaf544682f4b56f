#!/usr/bin/env bash
# Sets up, builds and runs every test; tests that open a window run on a virtual X server.
# Then the same tests built with the address, undefined-behaviour and leak checkers
# (build-asan), and each fuzz target for a few seconds (build-fuzz).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
# The message boxes carry Japanese text, which needs a UTF-8 locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
run_tests() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
     ctest --output-on-failure -j "$(nproc)")
}
run_tests "$top/build"
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARROWGATE_SANITIZE=ON >/dev/null
cmake --build "$top/build-asan"
(source "$top/tools/sanitizer/settings.sh" && run_tests "$top/build-asan")
bash "$top/tools/fuzz.sh" 5
