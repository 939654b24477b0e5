#!/usr/bin/env bash
# Lighthouse's mobile audit (npm lighthouse, in Debian's Chromium) of the browser version as
# scripts/serve-web.sh serves it; builds it first. Not part of the test run: the scores depend
# on the machine's speed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
# Lighthouse is among the optional packages of web/package.json, which the test run leaves out.
if [[ ! -d web/node_modules/lighthouse ]] || ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
node web/bench/lighthouse.mjs build/web/site
