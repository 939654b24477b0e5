#!/usr/bin/env bash
# A long fuzzing campaign: every fuzz target of the sanitizer build, sharing MINUTES of wall
# time on CORES cores (default 60 and 4), each growing its corpus in build-san/fuzz/corpus/.
# Prints the executions of each target and their sum; exits 1 when any target found a crash
# (the input is kept as build-san/fuzz/<target>-crash-*).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
cores=${2:-4}
JOBS=$cores scripts/build-san.sh >/dev/null

targets=(level text_table data_record settings_store script recording)
seconds=$(( minutes * 60 * cores / ${#targets[@]} ))
logs=build-san/fuzz/campaign
mkdir -p "$logs"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The seed folders each target starts from, as the test command gives them.
seeds_of() {
  ctest --test-dir build-san -R "^fuzz\.$1\$" --show-only=json-v1 |
    python3 -c 'import json,sys; t=json.load(sys.stdin)["tests"][0]["command"]; print(" ".join(a for a in t[1:] if not a.startswith("-")))'
}

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $cores at a time" >&2
for t in "${targets[@]}"; do echo "$t $(seeds_of "$t")"; done |
  xargs -P "$cores" -L 1 bash -c 'name=$0
    build-san/fuzz/${name}_fuzz -max_total_time='"$seconds"' -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix=build-san/fuzz/${name}- "$@" >'"$logs"'/${name}.log 2>&1 || echo "$name: found a crash" >&2' || true

total=0
status=0
for t in "${targets[@]}"; do
  runs=$(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$logs/$t.log" | tail -n 1 || true)
  runs=${runs:-0}
  total=$(( total + runs ))
  crashes=$( (ls build-san/fuzz/"$t"-crash-* build-san/fuzz/"$t"-leak-* build-san/fuzz/"$t"-timeout-* 2>/dev/null || true) | wc -l)
  [[ $crashes -gt 0 ]] && status=1
  printf '%-16s %12d executions  %d crashes  corpus %d\n' "$t" "$runs" "$crashes" \
    "$(ls build-san/fuzz/corpus/"$t" | wc -l)"
done
printf '%-16s %12d executions\n' total "$total"
exit $status
