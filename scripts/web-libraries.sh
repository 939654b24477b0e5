#!/usr/bin/env bash
# Builds SDL2, FreeType and SDL2_ttf for the browser from Debian's own source packages into
# the folder given (default build/web/libs), once: a rerun with the libraries in place is instant.
# The sources come through apt with a private configuration (a deb-src line for this machine's
# Debian suite); the machine's own apt configuration is never changed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/web/libs}")
packages=(libsdl2 freetype libsdl2-ttf)
# Names how the libraries are built: a folder made another way is built anew.
recipe="recipe 3: for size; FreeType with the TrueType and OpenType modules only; SDL lean, without the input devices"
[[ -f "$out/done" ]] && grep -qxF "$recipe" "$out/done" && exit 0
rm -rf "$out"

source /etc/os-release
suite=${VERSION_CODENAME:?no Debian suite named in /etc/os-release}
work="$out/work"
rm -rf "$work" && mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"
cat >"$work/apt/sources.list" <<LIST
deb-src http://deb.debian.org/debian $suite main
deb-src http://deb.debian.org/debian $suite-updates main
deb-src http://deb.debian.org/debian-security $suite-security main
LIST
apt_private=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts"
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
             -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts="$work/apt/parts")
[[ $(id -u) -eq 0 ]] && apt_private+=(-o APT::Sandbox::User=root)
echo "Fetching the sources of ${packages[*]} from Debian $suite" >&2
apt-get "${apt_private[@]}" -qq update
(cd "$work/src" && apt-get "${apt_private[@]}" -qq source --download-only "${packages[@]}" >/dev/null)
for tarball in "$work"/src/*.orig.tar.*; do tar -xf "$tarball" -C "$work/src"; done

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's acorn, for Emscripten's optimiser
jobs=${JOBS:-$(nproc)}
build() {  # build NAME SOURCE-DIR CMAKE-OPTIONS...
  local name=$1 source=$2
  shift 2
  echo "Building $name for the browser" >&2
  emcmake cmake -S "$source" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$out" \
    -DCMAKE_PREFIX_PATH="$out" -DCMAKE_FIND_ROOT_PATH="$out" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 &&
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
}
# No threads in the browser build: the game runs everything on the page's main loop. SDL's
# lean build leaves out its software renderer, YUV and the fast blitters for other pixel
# layouts (the game draws through WebGL and copies only like to like, and any other blit
# still works, more slowly); the game reads no joystick, haptic or sensor, nor SDL's paths.
build SDL2 "$work"/src/SDL2-2.* -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOADSO=OFF
# The game's fonts are TrueType or OpenType: FreeType registers only the modules those need
# (the CFF driver with its PostScript helpers for OpenType), so the others are left out of
# the page's download.
cat >"$(echo "$work"/src/freetype-2.*)/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
build freetype "$work"/src/freetype-2.* -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build SDL2_ttf "$work"/src/SDL2_ttf-2.* -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The JSON library is header-only; a copy keeps the host's /usr/include out of the browser build.
mkdir -p "$out/include" && cp -r /usr/include/nlohmann "$out/include/"
{ echo "$recipe"; ls "$work"/src/*.dsc | xargs -n1 basename; } >"$out/done"
rm -rf "$work"
