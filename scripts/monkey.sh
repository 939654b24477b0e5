#!/usr/bin/env bash
# A long monkey run: builds, then runs dotbend_monkey's sessions split over a few processes
# (JOBS, at most 4 by default) and prints the sums. Options go to dotbend_monkey, e.g.
#   scripts/monkey.sh --sessions 1000 [--seed FIRST] [--seconds 180] [--assets build/assets]
set -euo pipefail
cd "$(dirname "$0")/.."
sessions=1000 seed=1 rest=()
while (($#)); do
  case "$1" in
    --sessions) sessions=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) rest+=("$1"); shift ;;
  esac
done
jobs=${JOBS:-4}
JOBS=$jobs scripts/build.sh >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
per=$(((sessions + jobs - 1) / jobs))
pids=()
for ((j = 0; j < jobs; j++)); do
  first=$((seed + j * per))
  n=$((sessions - j * per < per ? sessions - j * per : per))
  ((n > 0)) || continue
  build/tools/dotbend_monkey --seed "$first" --sessions "$n" ${rest[@]+"${rest[@]}"} >"$out/$j.txt" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for f in "$out"/*.txt; do
  grep -v '^monkey: ' "$f" || true
done
# The last line of each process: "monkey: sessions N, frames F, wins W, ways home H, faults K".
awk '/^monkey: / { gsub(",", ""); s += $3; f += $5; w += $7; h += $10; k += $12 }
     END { printf "monkey: sessions %d, frames %d, wins %d, ways home %d, faults %d\n", s, f, w, h, k }' "$out"/*.txt
exit $status
