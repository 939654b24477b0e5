#!/usr/bin/env bash
# Builds the browser version into build/web/site: the page, its service worker and manifest,
# the script, wasm and packed assets (dotbend.data) and the fallback faces under content
# names, the icons, and pre-compressed copies (.br, .gz): static files that any web server
# can serve.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --web
scripts/web-libraries.sh build/web/libs
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's acorn, for Emscripten's optimiser
quicksand=$(dirname "$(dpkg -L fonts-quicksand | grep -m1 '/Quicksand-Bold.ttf$')")
emcmake cmake -S . -B build/web/game -DCMAKE_BUILD_TYPE=MinSizeRel -DDOTBEND_WEB_LIBS="$PWD/build/web/libs" \
  -DQUICKSAND_DIR="$quicksand" >/dev/null
# Every byte of the faces is downloaded: Quicksand is cut to the characters the texts use in
# its packed copy. The browser cannot read the system's fonts: the fallback faces are cut too
# and kept beside the game (out/fonts), each a file of the site that the page fetches when a
# text first needs it; only the index of their characters is packed.
cmake --build build/web/game --target dotbend_assets >/dev/null
rm -rf build/web/game/out/fonts build/web/game/assets/fonts/Noto*
/usr/bin/python3 scripts/web-fonts.py "$quicksand" build/web/game/assets build/web/game/out/fonts build/web/game/assets/fonts/faces.txt >/dev/null
rm -f build/web/game/out/dotbend.js  # packs the assets anew
cmake --build build/web/game --target dotbend -j "${JOBS:-$(nproc)}"
# The icons are drawn by the desktop build's icon tool, from the same shapes as the desktop's.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target dotbend_icons -j "${JOBS:-$(nproc)}" >/dev/null
node web/publish.mjs build/web/game/out build/packaging/icons/web build/web/site
echo "The browser version is in build/web/site; scripts/serve-web.sh serves it." >&2
