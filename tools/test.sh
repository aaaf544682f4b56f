#!/usr/bin/env bash
# Sets up, builds and runs every test; tests that open a window run on a virtual X server.
# Then each fuzz target for a few seconds (build-fuzz), and the same tests built with the
# address, undefined-behaviour and leak checkers (build-asan).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
# The message boxes carry Japanese text, which needs a UTF-8 locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
run_tests() {  # build folder, then ctest's own options
  local folder=$1; shift
  (cd "$folder" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
     ctest --output-on-failure -j "$(nproc)" "$@")
}
run_tests "$top/build"
bash "$top/tools/fuzz.sh" 5
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARROWGATE_SANITIZE=ON >/dev/null
cmake --build "$top/build-asan"
# Left out there: the end-to-end runs, which drive the real game through every scene for
# minutes each and take several times longer than CI allows under the checkers (the same code
# runs checked in the scene, loader and input tests); and the install tests, since the
# checkers' binaries carry the paths of their sources by design.
(source "$top/tools/sanitizer/settings.sh" && run_tests "$top/build-asan" -E '^(EndToEnd|Install)\.')
