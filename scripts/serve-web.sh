#!/usr/bin/env bash
# Serves the browser version (built by scripts/build-web.sh) on 127.0.0.1 and prints its address.
# An optional argument picks the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
exec node web/serve.mjs build/web/site "${1:-8080}"
