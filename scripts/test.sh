#!/usr/bin/env bash
# Builds dotbend and runs every test: with g++ in ./build, then with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in ./build-san, where the fuzz targets also
# run for a few seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
scripts/build.sh
(cd build && ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 600)

scripts/build-san.sh
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-san && ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900)

# The browser version, built and played in headless Chromium.
scripts/test-web.sh
