#!/usr/bin/env bash
# Builds the browser version into build/web/site: index.html, dotbend.js, dotbend.wasm and the
# packed assets (dotbend.data), static files that any web server can serve.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --web
scripts/web-libraries.sh build/web/libs
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's acorn, for Emscripten's optimiser
quicksand=$(dirname "$(dpkg -L fonts-quicksand | grep -m1 '/Quicksand-Bold.ttf$')")
emcmake cmake -S . -B build/web/game -DCMAKE_BUILD_TYPE=Release -DDOTBEND_WEB_LIBS="$PWD/build/web/libs" \
  -DDOTBEND_WEB_SITE="$PWD/build/web/site" -DQUICKSAND_DIR="$quicksand" >/dev/null
rm -f build/web/site/dotbend.js  # packs the assets anew
cmake --build build/web/game --target dotbend -j "${JOBS:-$(nproc)}"
echo "The browser version is in build/web/site; scripts/serve-web.sh serves it." >&2
