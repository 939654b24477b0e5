#!/usr/bin/python3
"""Cuts the browser version's faces to the characters its texts can show, since every byte of
them is downloaded: the game's own face, Quicksand, to printable ASCII and the characters of
the shipped text tables, and the faces the game falls back on (Noto Sans for Cyrillic and the
like, Noto Sans CJK for Japanese, Korean and Chinese), which the browser cannot read from the
system, to the characters of the tables that Quicksand lacks.

usage: web-fonts.py QUICKSAND_DIR ASSETS_DIR FONTS_OUT_DIR INDEX
Writes Quicksand-{Medium,Bold}.ttf into ASSETS_DIR/fonts (packed with the assets), and
NotoSans-{Regular,Bold}.ttf and NotoSansCJK{jp,kr,sc}-{Regular,Bold}.otf into FONTS_OUT_DIR,
the names the game looks for in its fonts folder, and prints their sizes, brotli-compressed.
The fallback faces are not packed: the page fetches one when a text first needs it, and INDEX
(packed) says which characters each has: a line per face, its name and then ranges of code
points in hex ("4e00-4e8c 3042")."""
import glob
import json
import os
import sys

import brotli
from fontTools import subset
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto/NotoSans-{}.ttf"
CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc"
# Each CJK face in Debian's collection, and the table whose characters it is drawn for.
CJK_FACES = [("jp", 0, "Japanese"), ("kr", 1, "Korean"), ("sc", 2, "ChineseSimplified")]
# Characters the game's code puts into texts: the tutorial's arrow keys, and the ellipsis that
# ends a text shortened to fit its box.
CODE_CHARACTERS = "←→↑↓…"
# Any text the game builds from numbers or names (a level's number, a count) stays in ASCII.
ASCII = {chr(c) for c in range(0x20, 0x7F)}


def cut(source, number, characters, target, hinting=False):
    options = subset.Options()
    options.font_number = number
    options.hinting = hinting
    options.desubroutinize = True  # compresses better
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(font, target, options)
    data = open(target, "rb").read()
    return len(data), len(brotli.compress(data, quality=11)), sorted(TTFont(target).getBestCmap())


def ranges(points):
    out = []
    for p in points:
        if out and out[-1][1] + 1 == p:
            out[-1][1] = p
        else:
            out.append([p, p])
    return " ".join(f"{a:x}" if a == b else f"{a:x}-{b:x}" for a, b in out)


def main():
    quicksand, assets, out, index = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    tables = {}
    for path in sorted(glob.glob(os.path.join(assets, "Language", "*.json"))):
        with open(path, encoding="utf-8-sig") as f:
            tables[os.path.splitext(os.path.basename(path))[0]] = set("".join(json.load(f)["text"])) - {"\n"}
    own = set(TTFont(os.path.join(quicksand, "Quicksand-Medium.ttf")).getBestCmap())
    noto = set(TTFont(NOTO.format("Regular")).getBestCmap())
    used = set().union(*tables.values()) | set(CODE_CHARACTERS) | ASCII
    lacking = {c for chars in tables.values() for c in chars if ord(c) not in own}
    total = 0
    # Quicksand keeps its hinting, so its text looks as on the desktop.
    for weight in ("Medium", "Bold"):
        name = f"Quicksand-{weight}.ttf"
        size, packed, _ = cut(os.path.join(quicksand, name), 0, {c for c in used if ord(c) in own},
                              os.path.join(assets, "fonts", name), hinting=True)
        total += packed
        print(f"{name}: {size} bytes, {packed} brotli")
    lines = []
    for weight in ("Regular", "Bold"):
        faces = [(NOTO.format(weight), 0, {c for c in lacking if ord(c) in noto}, f"NotoSans-{weight}.ttf")]
        for region, number, language in CJK_FACES:
            chars = {c for c in tables.get(language, set()) if ord(c) not in own and ord(c) not in noto}
            faces.append((CJK.format(weight), number, chars | set(CODE_CHARACTERS), f"NotoSansCJK{region}-{weight}.otf"))
        for source, number, chars, name in faces:
            size, packed, points = cut(source, number, chars, os.path.join(out, name))
            total += packed
            lines.append(f"{name} {ranges(points)}\n")
            print(f"{name}: {len(chars)} characters, {size} bytes, {packed} brotli")
    with open(index, "w", encoding="ascii") as f:
        f.writelines(lines)
    print(f"faces: {total} bytes brotli in all")


if __name__ == "__main__":
    main()
