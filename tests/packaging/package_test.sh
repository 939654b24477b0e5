#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root as dpkg would lay it out, checks
# its desktop entry and metainfo with the desktop's own validators, and plays a level with the
# unpacked game (its assets found under its prefix, with no --assets).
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
for need in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 fonts-quicksand; do
  [[ $depends == *"$need"* ]] || fail "the package does not depend on $need: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
app=io.github.dotbend.dotbend
for f in usr/bin/dotbend usr/share/dotbend/LevelData/NormalMode/Level_01.json usr/share/dotbend/Language/English.json \
         usr/share/dotbend/fonts/Quicksand-Bold.ttf usr/share/applications/$app.desktop \
         usr/share/metainfo/$app.metainfo.xml usr/share/icons/hicolor/scalable/apps/dotbend.svg \
         usr/share/icons/hicolor/48x48/apps/dotbend.png usr/share/icons/hicolor/256x256/apps/dotbend.png \
         usr/share/man/man6/dotbend.6; do
  [[ -e $root/$f ]] || fail "the package has no $f"
done
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail "the metainfo is not valid"; }
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$root/usr/share/man/man6/dotbend.6" 2>&1)
  [[ -z $warnings ]] || fail "the man page: $warnings"
fi

game="$root/usr/bin/dotbend"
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
