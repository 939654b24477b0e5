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

std::string Found(const std::string& copy, const std::string& installed) {
    std::error_code ec;
    return std::filesystem::is_regular_file(copy, ec) ? copy : installed;
}
}  // namespace

std::vector<FontFace> TextFaces(const std::string& fontDir, bool bold, std::string_view language) {
    const std::string weight = bold ? "Bold" : "Regular";
    std::vector<FontFace> faces;
    faces.push_back({fontDir + (bold ? "/Quicksand-Bold.ttf" : "/Quicksand-Medium.ttf"), 0});
    faces.push_back({Found(fontDir + "/NotoSans-" + weight + ".ttf", "/usr/share/fonts/truetype/noto/NotoSans-" + weight + ".ttf"), 0});
    const std::string collection = "/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc";
    auto add = [&](const CjkFace& face) {
        const std::string copy = fontDir + "/" + std::string(face.copy) + "-" + weight + ".otf";
        std::error_code ec;
        if (std::filesystem::is_regular_file(copy, ec)) faces.push_back({copy, 0});
        else faces.push_back({collection, face.index});
    };
    const std::string_view primary = language.substr(0, 2);
    for (const CjkFace& face : kCjkFaces)
        if (face.region == primary) add(face);
    for (const CjkFace& face : kCjkFaces)
        if (face.region != primary) add(face);
    return faces;
}
