#!/usr/bin/env bash
# Configures and builds dotbend with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in ./build-san, with the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=clang++-14 cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DDOTBEND_SANITIZE=ON >/dev/null
cmake --build build-san -j "${JOBS:-$(nproc)}"
