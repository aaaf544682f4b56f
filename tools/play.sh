#!/usr/bin/env bash
# Sets up, builds, lays out the working folder play/ (the game, Data) and starts the game there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
mkdir -p "$top/play"
rm -rf "$top/play/Data"
cp -r "$top/build/Data" "$top/play/Data" 2>/dev/null || mkdir -p "$top/play/Data"
cp "$top/build/marrowgate" "$top/play/marrowgate"
cd "$top/play"
exec ./marrowgate
