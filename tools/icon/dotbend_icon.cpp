// Draws the game's icon — the splash's bent-segment mark on the Normal background, as a
// rounded square — once as SVG and at the hicolor PNG sizes, from one set of shapes; and the
// browser version's icons: the same, and full-bleed squares for the platforms that cut their
// own shape out of an icon (maskable, Apple's touch icon) with the mark inside their safe zone.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"
#include "scenes/Palette.h"

namespace {

// The icon's shapes in a 512-unit square, y down (SVG's own units).
constexpr float kSide = 512, kInset = 16, kCorner = 96;
struct Dot { float x, y, r; Color color; };
struct Leg { float x0, y0, x1, y1, width; Color color; };
const Vector2 kA{66, 351}, kB{446, 351}, kC{256, 161};
// List order is drawing order in both Svg and Pixels: the translucent base lies under the two bent
// legs, and the dots, drawn after the legs, cover the joins.
const std::vector<Leg> kLegs = {{kA.x, kA.y, kB.x, kB.y, 25, Color(1, 1, 1, 0.25f)},
                                {kA.x, kA.y, kC.x, kC.y, 32, Palette::kLineColors[0]},
                                {kC.x, kC.y, kB.x, kB.y, 32, Palette::kLineColors[0]}};
const std::vector<Dot> kDots = {{kA.x, kA.y, 30, Palette::kTextLight},
                                {kB.x, kB.y, 30, Palette::kTextLight},
                                {kC.x, kC.y, 30, Palette::kLineColors[1]}};

// Alpha is dropped, so a caller that needs it must write it apart. Channels must lie in 0 to 1:
// the buffer holds just the hash sign, six digits and the terminator.
std::string Hex(Color c) {
    char text[8];
    // Adding 0.5 before the cut to int rounds to nearest: 0.25 gives 63.75 + 0.5 = 64.25, so 64,
    // printed as 40.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return text;
}

std::string Svg() {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\" width=\"512\" height=\"512\">\n";
    s += "  <defs><linearGradient id=\"bg\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"" + Hex(Palette::kBackgroundTop[0]) + "\"/>"
         "<stop offset=\"1\" stop-color=\"" + Hex(Palette::kBackgroundBottom[0]) + "\"/></linearGradient></defs>\n";
    // These numbers are kInset, kSide - 2 * kInset = 480 and kCorner written out by hand; a change
    // to the constants must be made here too, or the SVG and the PNGs part ways.
    s += "  <rect x=\"16\" y=\"16\" width=\"480\" height=\"480\" rx=\"96\" fill=\"url(#bg)\"/>\n";
    // Coordinates and widths are cut to int, so the tables must hold whole numbers. Opacity keeps
    // four characters of its text: 0.250000 becomes 0.25.
    for (const Leg& l : kLegs)
        s += "  <line x1=\"" + std::to_string(int(l.x0)) + "\" y1=\"" + std::to_string(int(l.y0)) + "\" x2=\"" +
             std::to_string(int(l.x1)) + "\" y2=\"" + std::to_string(int(l.y1)) + "\" stroke=\"" + Hex(l.color) +
             "\" stroke-opacity=\"" + std::to_string(l.color.a).substr(0, 4) + "\" stroke-width=\"" +
             std::to_string(int(l.width)) + "\" stroke-linecap=\"round\"/>\n";
    for (const Dot& d : kDots)
        s += "  <circle cx=\"" + std::to_string(int(d.x)) + "\" cy=\"" + std::to_string(int(d.y)) + "\" r=\"" +
             std::to_string(int(d.r)) + "\" fill=\"" + Hex(d.color) + "\"/>\n";
    return s + "</svg>\n";
}

// How the background fills the square, and how large the mark is in it.
struct Style {
    bool fullBleed = false;  // the whole square, no rounded corners
    float markScale = 1;     // about the square's centre
};
// A maskable icon keeps what matters within the centred circle of 80 % of its side.
constexpr Style kFullBleed{true, 0.72f};

// The same shapes through the game's own mesh builders and rasteriser. A square screen of
// `px` pixels shows 19.2 world units each way.
std::vector<uint32_t> Pixels(int px, Style style = {}) {
    Camera camera;
    camera.SetScreenSize(px, px);
    const float k = 2 * Camera::kHalfHeight / kSide;  // world units per icon unit
    const float m = style.markScale;
    auto world = [&](float x, float y) { return Vector3{(x - kSide / 2) * k * m, (kSide / 2 - y) * k * m, 0}; };
    const float inset = style.fullBleed ? 0 : kInset;
    RasterPatch patch(0, 0, px, px);
    Mesh mesh;

    DrawItem card;
    card.sprite.shape = style.fullBleed ? ShapeKind::Rect : ShapeKind::RoundedRect;
    card.size = {(kSide - 2 * inset) * k, (kSide - 2 * inset) * k};
    card.sprite.cornerRadius = style.fullBleed ? 0 : kCorner * k;
    BuildSpriteMesh(card, camera, mesh);
    for (MeshVertex& v : mesh.vertices) {  // the vertical gradient, keeping the edge's coverage
        const float t = std::clamp((v.position.y / px * kSide - inset) / (kSide - 2 * inset), 0.0f, 1.0f);
        const Color top = Palette::kBackgroundTop[0], bottom = Palette::kBackgroundBottom[0];
        v.color = Color(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                        top.b + (bottom.b - top.b) * t, v.color.a);
    }
    patch.Fill(mesh);
    for (const Leg& l : kLegs) {
        DrawItem line;
        line.kind = DrawItem::Kind::Line;
        line.points = {world(l.x0, l.y0), world(l.x1, l.y1)};
        line.startWidth = line.endWidth = l.width * k * m;
        line.color = line.endColor = l.color;
        mesh.Clear();
        BuildLineMesh(line, camera, mesh);
        patch.Fill(mesh);
    }
    for (const Dot& d : kDots) {
        DrawItem disc;
        disc.sprite.shape = ShapeKind::Disc;
        disc.size = {2 * d.r * k * m, 2 * d.r * k * m};
        const Vector3 at = world(d.x, d.y);
        disc.transform.tx = at.x, disc.transform.ty = at.y;
        disc.color = d.color;
        mesh.Clear();
        BuildSpriteMesh(disc, camera, mesh);
        patch.Fill(mesh);
    }
    return patch.ToArgb();
}

bool WritePng(const std::filesystem::path& file, int px, Style style = {}) {
    std::vector<uint32_t> pixels = Pixels(px, style);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), px, px, 32, px * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

// An .ico that holds one PNG, as every browser reads it: the header, one entry, the PNG.
bool WriteIco(const std::filesystem::path& file, const std::filesystem::path& png, int px) {
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return false;
    auto u16 = [](std::string& s, unsigned v) { s += char(v & 0xff), s += char(v >> 8 & 0xff); };
    auto u32 = [&u16](std::string& s, std::size_t v) { u16(s, unsigned(v & 0xffff)), u16(s, unsigned(v >> 16)); };
    std::string ico;
    u16(ico, 0), u16(ico, 1), u16(ico, 1);              // an icon file with one image
    ico += char(px & 0xff), ico += char(px & 0xff);     // its width and height (0 means 256)
    ico += char(0), ico += char(0), u16(ico, 1), u16(ico, 32);  // no palette; one plane of 32 bits
    u32(ico, bytes.size()), u32(ico, 6 + 16);           // its size and where it starts
    std::ofstream out(file, std::ios::binary);
    out << ico << bytes;
    return bool(out);
}

// The browser version's icons in `folder`: the page's and the manifest's, Apple's, favicon.ico.
bool WriteWebIcons(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const bool ok = WritePng(folder / "icon-192.png", 192) && WritePng(folder / "icon-512.png", 512) &&
                    WritePng(folder / "icon-maskable-512.png", 512, kFullBleed) &&
                    WritePng(folder / "apple-touch-icon.png", 180, kFullBleed) && WritePng(folder / "icon-32.png", 32);
    return ok && WriteIco(folder / "favicon.ico", folder / "icon-32.png", 32);
}

}  // namespace

// dotbend_icon OUT_DIR: writes OUT_DIR/dotbend.svg, OUT_DIR/<n>x<n>/dotbend.png and the
// browser version's icons in OUT_DIR/web.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dotbend_icon OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::ofstream(out / "dotbend.svg") << Svg();
    for (int px : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const auto folder = out / (std::to_string(px) + "x" + std::to_string(px));
        std::filesystem::create_directories(folder);
        if (!WritePng(folder / "dotbend.png", px)) {
            std::fprintf(stderr, "dotbend_icon: cannot write %s: %s\n", folder.c_str(), SDL_GetError());
            return 1;
        }
    }
    if (!WriteWebIcons(out / "web")) {
        std::fprintf(stderr, "dotbend_icon: cannot write the browser's icons in %s: %s\n", (out / "web").c_str(), SDL_GetError());
        return 1;
    }
    return 0;
}
