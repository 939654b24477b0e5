#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root as dpkg would lay it out, checks
# it with lintian and its desktop entry and metainfo with the desktop's own validators, plays a
# level with the unpacked game (its assets found under its prefix, with no --assets), sees its
# window carry the desktop entry's id, and installs and uninstalls the plain way, leaving nothing.
# usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }

# cpack packages what the build made and builds nothing itself: the tests that run beside this
# one are starting the programs and reading the content of this build folder, and a relink or a
# copy under them fails them by the hundred. Those tests also make and delete files of their own
# here as this runs (the fuzzers' corpus), so a file gone between listing and reading is no fault.
products() {
  (cd "$build" && find . -ignore_readdir_race \( -name CMakeFiles -o -name _CPack_Packages -o -path ./fuzz/corpus \) -prune -o -type f \
     \( -perm -u+x -o -name '*.a' -o -path './assets/*' \) -printf '%p %i %T@\n' | sort)
}
before=$(products)
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
rewritten=$(comm -3 <(echo "$before") <(products) | awk '{ print $1 }' | sort -u)
[[ -z $rewritten ]] || fail "packaging rebuilt or rewrote files of the build folder: $(echo $rewritten | head -c 300)"
deb=$(ls "$work"/out/dotbend_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
# The linked libraries come with the versions the binary's symbols need (dpkg-shlibdeps).
for need in "libc6 (>= " "libgcc-s1" "libstdc++6 (>= " "libsdl2-2.0-0 (>= " "libsdl2-ttf-2.0-0 (>= " \
            "libsdl2-image-2.0-0 (>= " fonts-quicksand fonts-noto-core fonts-noto-cjk; do
  [[ $depends == *"$need"* ]] || fail "the package does not depend on $need: $depends"
done

# Pedantic lintian: no error and no warning (an override carries its reason beside it).
if command -v lintian >/dev/null; then
  lintian --pedantic -I --no-tag-display-limit "$deb" 2>/dev/null >"$work/lintian.log" || true
  ! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log" | head -5)"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
app=io.github.dotbend.dotbend
for f in usr/games/dotbend usr/share/dotbend/LevelData/NormalMode/Level_01.json usr/share/dotbend/Language/English.json \
         usr/share/dotbend/fonts/Quicksand-Bold.ttf usr/share/applications/$app.desktop \
         usr/share/metainfo/$app.metainfo.xml usr/share/icons/hicolor/scalable/apps/dotbend.svg \
         usr/share/icons/hicolor/48x48/apps/dotbend.png usr/share/icons/hicolor/256x256/apps/dotbend.png \
         usr/share/man/man6/dotbend.6.gz usr/share/doc/dotbend/copyright usr/share/doc/dotbend/changelog.gz; do
  [[ -e $root/$f || -L $root/$f ]] || fail "the package has no $f"
done
[[ ! -e $root/usr/bin ]] || fail "the package puts a program in /usr/bin: $(ls "$root/usr/bin")"
# The font is the font package's, by a link relative within /usr.
link=$(readlink "$root/usr/share/dotbend/fonts/Quicksand-Bold.ttf")
[[ $link == ../* ]] || fail "the font link is not relative: $link"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/usr/share/doc/dotbend/copyright" ||
  fail "the copyright file is not in the machine-readable format"
zcat "$root/usr/share/doc/dotbend/changelog.gz" | head -1 | grep -qF "dotbend ($(dpkg-deb -f "$deb" Version))" ||
  fail "the changelog does not start with this version"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$app.metainfo.xml" || fail "the metainfo names no MIT licence"
desktop-file-validate "$root/usr/share/applications/$app.desktop"
grep -qx "StartupWMClass=$app" "$root/usr/share/applications/$app.desktop" || fail "the desktop entry names no StartupWMClass=$app"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail "the metainfo is not valid"; }
if command -v groff >/dev/null; then
  warnings=$(zcat "$root/usr/share/man/man6/dotbend.6.gz" | groff -man -ww -z 2>&1)
  [[ -z $warnings ]] || fail "the man page: $warnings"
fi

# The font package the game depends on, as if installed in the same root.
mkdir -p "$root/usr/share/fonts/truetype"
ln -s "$(dirname "$(readlink -f /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)")" "$root/usr/share/fonts/truetype/quicksand"
game="$root/usr/games/dotbend"
version=$("$game" --version)
[[ $version == "dotbend "* ]] || fail "--version printed: $version"

# Normal level 1 by its hint, from a first run; the consent question comes first.
cat >"$work/level.txt" <<'SCRIPT'
wait 3
pressif Accept
wait 1.5
press GotoSelectLevel 0
wait 1.5
press OnClick 1
wait 5
drag 6 8 2
wait 1
drag 8 18 14
wait 1
drag 16 18 22
wait 1
drag 6 16 10
wait 3
dump state.json
SCRIPT
(cd "$work" && "$game" --headless --data-dir "$work/data" --script "$work/level.txt") ||
  fail "the unpacked game did not play the level"
grep -Eq '"gameState": *"Win"' "$work/state.json" || fail "the level was not won: $(head -c 400 "$work/state.json")"
echo "package test: $(basename "$deb") installs, validates and plays"

# The window's class is the desktop entry's id, so shells match it to its entry and icon.
if command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null; then
  printf 'wait 2\n' >"$work/window.txt"
  tree=$(cd "$work" && SDL_AUDIODRIVER=dummy xvfb-run -a sh -c \
         '"$1" --data-dir "$2" --script "$3" & sleep 1.5; xwininfo -root -tree; wait' \
         sh "$game" "$work/window-data" "$work/window.txt" 2>&1)
  grep -qF "(\"$app\" \"$app\")" <<<"$tree" || fail "no window of class $app: $(grep -i dotbend <<<"$tree" | head -3)"
fi

# A plain install and its uninstall: the game's files and folders go, and nothing else is left.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
[[ -x $prefix/bin/dotbend && ! -e $prefix/games ]] || fail "a plain install does not put the game in bin/"
cp "$build/install_manifest.txt" "$work/manifest.txt"
cmake -DMANIFEST="$work/manifest.txt" -P "$(dirname "$0")/../../packaging/Uninstall.cmake" >"$work/uninstall.log"
left=$(find "$prefix" -type f -o -type l -o -type d -name 'dotbend*')
[[ -z $left ]] || fail "uninstalling left: $(echo $left | head -c 300)"
