#!/usr/bin/env bash
# Builds Sidestep and runs every test: once in a normal build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer in a separate build tree; both runs replay the fuzz corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
jobs=${SIDESTEP_JOBS:-$(nproc)}  # a shared machine may ask for fewer

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
scripts/install-check.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DSIDESTEP_SANITIZE=ON -DSIDESTEP_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
