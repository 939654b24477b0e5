#!/usr/bin/python3
"""Cuts the faces the game falls back on (Noto Sans for Cyrillic and the like, Noto Sans CJK
for Japanese, Korean and Chinese) to the characters the shipped text tables use that the
game's own face lacks, for the browser version, which cannot read the system's fonts.

usage: web-fonts.py ASSETS_DIR FONTS_OUT_DIR INDEX
Writes NotoSans-{Regular,Bold}.ttf and NotoSansCJK{jp,kr,sc}-{Regular,Bold}.otf, the names
the game looks for in its fonts folder, and prints their sizes, brotli-compressed. The faces
are not packed with the assets: the page fetches one when a text first needs it, and INDEX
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
# Characters the game's code puts into texts: the tutorial's arrow keys.
CODE_CHARACTERS = "←→↑↓"


def cut(source, number, characters, target):
    options = subset.Options()
    options.font_number = number
    options.hinting = False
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
    assets, out, index = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out, exist_ok=True)
    tables = {}
    for path in sorted(glob.glob(os.path.join(assets, "Language", "*.json"))):
        with open(path, encoding="utf-8-sig") as f:
            tables[os.path.splitext(os.path.basename(path))[0]] = set("".join(json.load(f)["text"])) - {"\n"}
    own = set(TTFont(os.path.join(assets, "fonts", "Quicksand-Medium.ttf")).getBestCmap())
    noto = set(TTFont(NOTO.format("Regular")).getBestCmap())
    lacking = {c for chars in tables.values() for c in chars if ord(c) not in own}
    total = 0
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
    print(f"fallback faces: {total} bytes brotli in all")


if __name__ == "__main__":
    main()
