#!/usr/bin/env bash
# Builds Sidestep and plays it in a window. Extra arguments go to the game (see: build/sidestep --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSIDESTEP_TESTS=OFF -DSIDESTEP_BENCH=OFF >/dev/null
cmake --build build --target sidestep -j"$(nproc)"
exec build/sidestep "$@"
