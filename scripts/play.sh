#!/usr/bin/env bash
# Builds dotbend and starts the game; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/dotbend "$@"
