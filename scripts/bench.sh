#!/usr/bin/env bash
# Builds dotbend and measures it side by side with a bare SDL loop (scripts/bench.py);
# --quick leaves out callgrind and the largest windows. Run it on an otherwise quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
build/tests/dotbend_bench --benchmark_min_time=0.5
python3 scripts/bench.py "$@"
