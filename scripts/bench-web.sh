#!/usr/bin/env bash
# The browser version at 390 × 844 × 3 beside a bare SDL loop built for the browser the same
# way (web/bench/fps.mjs): frames per second, the 95th-percentile frame interval, the main
# thread's busy share, first frame and bytes transferred. An optional argument sets the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's acorn, for Emscripten's optimiser
cmake --build build/web/game --target dotbend_bare_loop -j "${JOBS:-$(nproc)}" >/dev/null
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
  (cd web && npm ci --omit=optional --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
node web/bench/fps.mjs build/web/site build/web/game/bench "${1:-3}"
