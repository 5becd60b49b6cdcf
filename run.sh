#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the game and its assets, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target wordnauts assets
exec ./build/wordnauts "$@"
