#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing (as root or with sudo);
# otherwise names them and stops.
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-quicksand fonts-noto-core fonts-noto-cjk dpkg-dev)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(xvfb xauth x11-utils sox clang-14 libclang-rt-14-dev libfuzzer-14-dev desktop-file-utils appstream lintian
             python3)
fi
if [[ "${1:-}" == "--sheets" ]]; then
  # The levels' contact sheets (scripts/level-sheets.sh) turn SVG into PNG.
  packages+=(librsvg2-bin)
fi
if [[ "${1:-}" == "--web" ]]; then
  # The browser version and its tests in headless Chromium and Firefox (node and npm may come
  # from elsewhere), and fonttools to cut the fallback faces for it.
  packages+=(emscripten node-acorn chromium firefox-esr python3-fonttools python3-brotli)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "dotbend needs these Debian packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]}" >&2
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
