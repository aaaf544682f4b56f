#!/usr/bin/env bash
# Sets up, builds and runs every test; tests that open a window run on a virtual X server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
cd "$top/build"
# The message boxes carry Japanese text, which needs a UTF-8 locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure -j "$(nproc)"
