#!/usr/bin/env bash
# Builds the browser version and tests it in headless Chromium (Debian's own browser; no
# other is downloaded): scripts/build-web.sh, then web/test/browser-test.mjs (the game played)
# and web/test/app-test.mjs (the page as a phone app), and web/test/firefox-test.mjs in
# Debian's Firefox ESR. Screenshots go to build/web/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
# puppeteer-core from the npm registry, as package-lock.json pins it; kept between runs.
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
  (cd web && npm ci --omit=optional --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
node web/test/browser-test.mjs build/web/site
node web/test/app-test.mjs build/web/site build/web/game/out build/packaging/icons/web
node web/test/firefox-test.mjs build/web/site
