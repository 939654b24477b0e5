// The faces text is drawn with, in the order a character is looked for in them: the game's
// rounded face for Latin, Noto Sans for Cyrillic and Greek, Noto Sans CJK for Chinese,
// Japanese, Korean and symbols. A face is taken from the assets' fonts folder when it is
// there (the browser's copies, cut to the characters the game shows), is fetched into it
// when the folder's index (faces.txt) lists it (the browser's, which come when a text needs
// them), and otherwise comes from Debian's font packages, which the desktop package depends on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/FaceIndex.h"

struct FontFace {
    std::string path;
    long index = 0;  // the face within a collection (.ttc)
    // A face to fetch before it opens: its file name, and the characters it has.
    std::string fetchName;
    CharRanges fetchCovers;
};

// `language` (BCP 47) puts its own CJK face first: Chinese, Japanese and Korean draw some
// characters differently.
std::vector<FontFace> TextFaces(const std::string& fontDir, bool bold, std::string_view language,
                                const std::map<std::string, CharRanges>& index);
