#include "platform/sdl/FontFaces.h"

#include <array>
#include <filesystem>

namespace {
struct CjkFace {
    std::string_view region;  // the language the face is drawn for
    std::string_view copy;    // the browser's cut copy in the fonts folder
    long index;               // the same face in Debian's collection
};
constexpr std::array<CjkFace, 3> kCjkFaces = {{{"ja", "NotoSansCJKjp", 0}, {"ko", "NotoSansCJKkr", 1}, {"zh", "NotoSansCJKsc", 2}}};

// The copy `name` in the fonts folder, as it is there or as it is fetched; else `installed`.
FontFace Found(const std::string& fontDir, const std::string& name, const std::map<std::string, CharRanges>& index,
               FontFace installed) {
    const std::string copy = fontDir + "/" + name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(copy, ec)) return {copy, 0, {}, {}};
    if (const auto listed = index.find(name); listed != index.end()) return {copy, 0, name, listed->second};
    return installed;
}
}  // namespace

std::vector<FontFace> TextFaces(const std::string& fontDir, bool bold, std::string_view language,
                                const std::map<std::string, CharRanges>& index) {
    const std::string weight = bold ? "Bold" : "Regular";
    std::vector<FontFace> faces;
    faces.push_back({fontDir + (bold ? "/Quicksand-Bold.ttf" : "/Quicksand-Medium.ttf"), 0, {}, {}});
    faces.push_back(Found(fontDir, "NotoSans-" + weight + ".ttf", index,
                          {"/usr/share/fonts/truetype/noto/NotoSans-" + weight + ".ttf", 0, {}, {}}));
    const std::string collection = "/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc";
    auto add = [&](const CjkFace& face) {
        faces.push_back(Found(fontDir, std::string(face.copy) + "-" + weight + ".otf", index, {collection, face.index, {}, {}}));
    };
    const std::string_view primary = language.substr(0, 2);
    for (const CjkFace& face : kCjkFaces)
        if (face.region == primary) add(face);
    for (const CjkFace& face : kCjkFaces)
        if (face.region != primary) add(face);
    return faces;
}
