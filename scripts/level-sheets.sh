#!/usr/bin/env bash
# Contact sheets of the shipped levels for a review, per mode: the goal cards alone (numbers, no
# names: name the pictures from them) and every level's goal over its start, as SVG and PNG.
# Usage: scripts/level-sheets.sh [OUT_DIR]   (default build/level-sheets; needs build/ built)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/level-sheets}
tool=build/tools/dotbend_levels
scripts/deps.sh --sheets
cmake --build build --target dotbend_levels >/dev/null
mkdir -p "$out"
for mode in Normal Copy Double; do
  "$tool" sheet --mode "$mode" --goals-only "$out/$mode-goals.svg"
  "$tool" sheet --mode "$mode" "$out/$mode-levels.svg"
  for sheet in goals levels; do
    rsvg-convert "$out/$mode-$sheet.svg" -o "$out/$mode-$sheet.png"
  done
done
echo "contact sheets in $out"
