// Sprite and line items of the draw list turned into anti-aliased triangles: each procedural
// shape and icon.
#include "platform/render/ShapeMesh.h"

#include <numbers>
#include <vector>

#include "platform/render/ShapePainter.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg = kPi / 180;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Vector2 Polar(float r, float deg) { return {r * std::cos(deg * kDeg), r * std::sin(deg * kDeg)}; }

// Draws in the local space of one item: points are in the item's local units (the rectangle
// of `size` centred on the origin), or, for icons, in the unit square scaled by `size`.
class Pen {
public:
    Pen(const DrawItem& item, const Camera& camera, Mesh& mesh, bool unitSpace)
        : item_(item), camera_(camera), painter_(mesh),
          scale_(unitSpace ? item.size : Vector2{1, 1}) {
        const Affine& t = item.transform;
        const float det = std::abs(t.a * t.d - t.b * t.c) * std::abs(scale_.x * scale_.y);
        pxPerUnit_ = camera.pixelsPerUnit() * std::sqrt(det);
    }

    Vector2 Px(Vector2 local) const {
        const Vector3 w = item_.transform.Apply({local.x * scale_.x, local.y * scale_.y, 0});
        return camera_.WorldToScreenPoint(w);
    }
    float PxPerUnit() const { return pxPerUnit_; }
    float Feather(float softness) const { return std::max(1.0f, softness * pxPerUnit_); }

    // A polygon given in local units, star-shaped around its vertex average.
    void Poly(std::span<const Vector2> pts, Color c, float feather = 1) {
        std::vector<Vector2> px;
        Vector2 centre;
        for (Vector2 p : pts) {
            px.push_back(Px(p));
            centre = centre + Px(p) * (1.0f / float(pts.size()));
        }
        painter_.Fill(px, centre, c, feather);
    }
    void Poly(std::initializer_list<Vector2> pts, Color c) { Poly(std::span<const Vector2>(pts.begin(), pts.size()), c); }

    void Ellipse(Vector2 centre, Vector2 radii, float rotationDeg, Color c, float feather = 1) {
        const int n = ShapePainter::CircleSegments(std::max(radii.x, radii.y) * pxPerUnit_);
        const float cr = std::cos(rotationDeg * kDeg), sr = std::sin(rotationDeg * kDeg);
        // Corners halfway between the inscribed and the circumscribed polygon: the polygon
        // then neither shrinks nor grows the shape on average.
        const float grow = 0.5f * (1 + 1 / std::cos(kPi / float(n)));
        std::vector<Vector2> pts(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * i / n;
            const Vector2 e{std::cos(a) * radii.x * grow, std::sin(a) * radii.y * grow};
            pts[std::size_t(i)] = centre + Vector2{e.x * cr - e.y * sr, e.x * sr + e.y * cr};
        }
        Poly(pts, c, feather);
    }
    void Disc(Vector2 centre, float r, Color c, float feather = 1) { Ellipse(centre, {r, r}, 0, c, feather); }

    // A rectangle with rounded corners; colours may run vertically from top to bottom.
    void RoundRect(Vector2 centre, Vector2 size, float radius, Color top, Color bottom, float feather = 1) {
        const float hw = size.x / 2, hh = size.y / 2;
        const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
        std::vector<Vector2> pts;
        const Vector2 corners[] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        const int n = r * pxPerUnit_ < 0.5f ? 1 : std::max(2, ShapePainter::CircleSegments(r * pxPerUnit_) / 4);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < n; ++i) {
                const float a = (90.0f * k + (n > 1 ? 90.0f * i / (n - 1) : 45.0f)) * kDeg;
                pts.push_back(centre + corners[k] + Vector2{std::cos(a), std::sin(a)} * (n > 1 ? r : r * 1.41421f));
            }
        std::vector<Vector2> px;
        std::vector<Color> colors;
        for (Vector2 p : pts) {
            px.push_back(Px(p));
            colors.push_back(Color::Lerp(top, bottom, Mathf::Clamp01((centre.y + hh - p.y) / std::max(size.y, 1e-6f))));
        }
        painter_.Fill(px, Px(centre), top, feather, colors);
    }
    void RoundRect(Vector2 centre, Vector2 size, float radius, Color c) { RoundRect(centre, size, radius, c, c); }

    // An arc from a0 to a1 degrees (counter-clockwise), width w, with round caps if open.
    void Arc(Vector2 centre, float r, float w, float a0, float a1, Color c) {
        const bool closed = std::abs(a1 - a0) >= 359.9f;
        const int full = ShapePainter::CircleSegments((r + w / 2) * pxPerUnit_);
        const int n = std::max(4, int(full * std::abs(a1 - a0) / 360.0f));
        std::vector<Vector2> pts;
        for (int i = 0; i < (closed ? n : n + 1); ++i) {
            const float a = (a0 + (a1 - a0) * i / n) * kDeg;
            pts.push_back(Px(centre + Vector2{std::cos(a), std::sin(a)} * r));
        }
        const std::vector<float> hws(pts.size(), w / 2 * pxPerUnit_);
        const std::vector<Color> colors(pts.size(), c);
        painter_.Band(pts, hws, colors, closed);
        if (!closed) {
            painter_.Disc(pts.front(), w / 2 * pxPerUnit_, c);
            painter_.Disc(pts.back(), w / 2 * pxPerUnit_, c);
        }
    }
    void Ring(Vector2 centre, float r, float w, Color c) { Arc(centre, r, w, 0, 360, c); }

    // A polyline of width w with round joins and caps.
    void Line(std::initializer_list<Vector2> pts, float w, Color c) {
        std::vector<Vector2> px;
        for (Vector2 p : pts) px.push_back(Px(p));
        const std::vector<float> hws(px.size(), w / 2 * pxPerUnit_);
        const std::vector<Color> colors(px.size(), c);
        painter_.RoundStroke(px, hws, colors);
    }

    // An arc from a0 to a1 degrees (either way round) ending in an arrow head at a1.
    void ArcArrow(Vector2 centre, float r, float w, float a0, float a1, Color c) {
        const float turn = a1 > a0 ? 1.0f : -1.0f;
        Arc(centre, r, w, std::min(a0, a1 - turn * 5), std::max(a0, a1 - turn * 5), c);
        const Vector2 end = centre + Polar(r, a1);
        const float heading = a1 + 90 * turn;
        Head(end + Polar(0.2f, heading), heading, 0.2f, 0.3f, c);
    }

    // An arrow head at `tip` pointing along the angle `deg`.
    void Head(Vector2 tip, float deg, float length, float width, Color c) {
        const Vector2 d{std::cos(deg * kDeg), std::sin(deg * kDeg)}, n{-d.y, d.x};
        const Vector2 back = tip - d * length;
        Poly({tip, back + n * (width / 2), back - n * (width / 2)}, c);
    }

    ShapePainter& painter() { return painter_; }

private:
    const DrawItem& item_;
    const Camera& camera_;
    ShapePainter painter_;
    Vector2 scale_;
    float pxPerUnit_;
};

// A soft radial light: full at the centre, fading smoothly to nothing at the edge.
void Glow(Pen& pen, Color c, Mesh& mesh) {
    constexpr int kRings = 8;
    const int n = ShapePainter::CircleSegments(0.5f * pen.PxPerUnit());
    const int centre = mesh.Add(pen.Px({0, 0}), c);
    int previous = -1;
    for (int k = 1; k <= kRings; ++k) {
        const float t = float(k) / kRings;
        const float fall = (1 - t * t) * (1 - t * t);
        const int first = int(mesh.vertices.size());
        for (int i = 0; i < n; ++i) mesh.Add(pen.Px(Polar(0.5f * t, 360.0f * i / n)), c.WithAlpha(c.a * fall));
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            if (previous < 0)
                mesh.Triangle(centre, first + i, first + j);
            else
                mesh.Quad(previous + i, first + i, first + j, previous + j);
        }
        previous = first;
    }
}

void Speaker(Pen& pen, Color c) {
    const Vector2 body[] = {{-0.34f, 0.11f}, {-0.18f, 0.11f}, {0.0f, 0.28f}, {0.0f, -0.28f}, {-0.18f, -0.11f}, {-0.34f, -0.11f}};
    pen.Poly(body, c);
    pen.Line({{-0.34f, 0.11f}, {-0.34f, -0.11f}}, 0.04f, c);  // softens the back corners
}

void MusicNote(Pen& pen, Color c) {
    pen.Ellipse({-0.19f, -0.24f}, {0.12f, 0.09f}, 20, c);
    pen.Ellipse({0.21f, -0.17f}, {0.12f, 0.09f}, 20, c);
    pen.Line({{-0.085f, -0.22f}, {-0.085f, 0.27f}}, 0.06f, c);
    pen.Line({{0.315f, -0.15f}, {0.315f, 0.34f}}, 0.06f, c);
    const Vector2 beam[] = {{-0.115f, 0.33f}, {0.345f, 0.40f}, {0.345f, 0.26f}, {-0.115f, 0.19f}};
    pen.Poly(beam, c);
}

// The spotlight in one mesh with no T-junctions: rings of short quads from the hole out to
// the soft edge's end, fans from there to a square around it, and four trapezoids from the
// square to the rectangle. Short triangles keep software rasterisers from scanning a long
// sliver's whole bounding box, which a plain ring as large as the screen would make them do.
void Spotlight(const DrawItem& item, const Pen& pen, Color c, Mesh& mesh) {
    const float r = std::max(0.0f, item.sprite.cornerRadius);
    const float soft = std::max(0.0f, item.sprite.softness);
    const float q = r + soft;
    const Vector2 half = item.size * 0.5f;
    if (half.x <= q || half.y <= q) return;
    // A multiple of 8, so the square's corners (at 45° steps) fall on sample rays.
    const int n = 8 * std::max(2, (ShapePainter::CircleSegments(q * pen.PxPerUnit()) + 7) / 8);
    constexpr int kFadeRings = 4;
    auto ring = [&](float radius, float alpha) {
        std::vector<int> ids(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * float(i) / float(n);
            ids[std::size_t(i)] = mesh.Add(pen.Px({std::cos(a) * radius, std::sin(a) * radius}), c.WithAlpha(c.a * alpha));
        }
        return ids;
    };
    std::vector<int> inner = ring(r, 0);
    for (int k = 1; k <= kFadeRings; ++k) {
        const float t = float(k) / kFadeRings;
        std::vector<int> outer = ring(r + soft * t, t * t * (3 - 2 * t));
        for (int i = 0; i < n; ++i) mesh.Quad(inner[std::size_t(i)], inner[std::size_t((i + 1) % n)], outer[std::size_t((i + 1) % n)], outer[std::size_t(i)]);
        inner = std::move(outer);
    }
    // Square and rectangle corners, counter-clockwise from the upper right (45°, 135°, ...).
    const Vector2 signs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    int square[4], rect[4];
    for (int k = 0; k < 4; ++k) {
        square[k] = mesh.Add(pen.Px({signs[k].x * q, signs[k].y * q}), c);
        rect[k] = mesh.Add(pen.Px({signs[k].x * half.x, signs[k].y * half.y}), c);
    }
    // Side k of the square runs from corner k-1 to corner k and faces the arc between them.
    const int eighth = n / 8;
    for (int k = 0; k < 4; ++k) {
        const int from = square[(k + 3) % 4], to = square[k];
        const int mid = (2 * k) * eighth;  // the ray through the middle of the side
        auto p = [&](int i) { return inner[std::size_t(((i % n) + n) % n)]; };
        for (int i = mid - eighth; i < mid; ++i) mesh.Triangle(from, p(i), p(i + 1));
        for (int i = mid; i < mid + eighth; ++i) mesh.Triangle(to, p(i), p(i + 1));
        mesh.Triangle(from, p(mid), to);
        mesh.Quad(from, to, rect[k], rect[(k + 3) % 4]);
    }
}

// The pointing hand, every piece grown by g on each side: grown, it is its own outline.
void Hand(Pen& pen, float g, Color c) {
    pen.Line({{-0.07f, 0.02f}, {-0.07f, 0.38f}}, 0.15f + 2 * g, c);                     // index finger
    pen.RoundRect({0.04f, -0.14f}, {0.44f + 2 * g, 0.38f + 2 * g}, 0.13f + g, c);       // palm
    pen.Line({{0.06f, -0.02f}, {0.06f, 0.07f}}, 0.135f + 2 * g, c);                     // folded fingers
    pen.Line({{0.17f, -0.04f}, {0.17f, 0.04f}}, 0.125f + 2 * g, c);
    pen.Line({{0.27f, -0.07f}, {0.27f, 0.0f}}, 0.11f + 2 * g, c);
    pen.Line({{-0.14f, -0.1f}, {-0.25f, 0.02f}}, 0.13f + 2 * g, c);                     // thumb
    pen.RoundRect({0.06f, -0.42f}, {0.36f + 2 * g, 0.1f + 2 * g}, 0.04f + g, c);        // cuff
}

void Icon(ShapeKind kind, Pen& pen, Color c) {
    constexpr float W = 0.11f;  // the stroke of outline icons
    switch (kind) {
    case ShapeKind::ArrowHead: pen.Poly({{0, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}, c); break;
    case ShapeKind::Star: {
        std::vector<Vector2> pts;
        for (int i = 0; i < 10; ++i) pts.push_back(Vector2{0, -0.045f} + Polar(i % 2 ? 0.2f : 0.5f, 90 + 36.0f * i));
        std::vector<Vector2> px;
        for (Vector2 p : pts) px.push_back(pen.Px(p));
        pen.painter().Fill(px, pen.Px({0, -0.045f}), c);
        break;
    }
    case ShapeKind::Coin:
        pen.Disc({0, 0}, 0.5f, c);
        pen.Ring({0, 0}, 0.36f, 0.06f, Shade(c, 0.8f));
        pen.Line({{0, 0.15f}, {0, -0.15f}}, 0.1f, Shade(c, 0.8f));
        break;
    case ShapeKind::Lock:
        pen.Arc({0, 0.1f}, 0.17f, 0.09f, 0, 180, c);
        pen.Line({{-0.17f, 0.1f}, {-0.17f, -0.05f}}, 0.09f, c);
        pen.Line({{0.17f, 0.1f}, {0.17f, -0.05f}}, 0.09f, c);
        pen.RoundRect({0, -0.17f}, {0.54f, 0.4f}, 0.08f, c);
        pen.Disc({0, -0.13f}, 0.055f, Shade(c, 0.6f));
        pen.Line({{0, -0.13f}, {0, -0.25f}}, 0.045f, Shade(c, 0.6f));
        break;
    case ShapeKind::IconUndo:
        pen.ArcArrow({0.04f, -0.04f}, 0.27f, W, -50, 165, c);
        break;
    case ShapeKind::IconRedo:
        // The undo arrow mirrored: it turns the other way.
        pen.ArcArrow({-0.04f, -0.04f}, 0.27f, W, 230, 15, c);
        break;
    case ShapeKind::IconRestart:
        // Clockwise from the top right round to the top left, where the head points on.
        pen.ArcArrow({0, -0.03f}, 0.27f, W, 60, -215, c);
        break;
    case ShapeKind::IconHint:
        pen.Disc({0, 0.1f}, 0.25f, c);
        pen.Poly({{-0.17f, -0.04f}, {0.17f, -0.04f}, {0.1f, -0.2f}, {-0.1f, -0.2f}}, c);
        pen.Line({{-0.09f, -0.27f}, {0.09f, -0.27f}}, 0.07f, c);
        pen.Line({{-0.05f, -0.37f}, {0.05f, -0.37f}}, 0.07f, c);
        break;
    case ShapeKind::IconPause:
        pen.RoundRect({-0.13f, 0}, {0.14f, 0.56f}, 0.05f, c);
        pen.RoundRect({0.13f, 0}, {0.14f, 0.56f}, 0.05f, c);
        break;
    case ShapeKind::IconPlay:
        pen.Poly({{0.3f, 0}, {-0.18f, 0.29f}, {-0.18f, -0.29f}}, c);
        pen.Line({{0.3f, 0}, {-0.18f, 0.29f}, {-0.18f, -0.29f}, {0.3f, 0}}, 0.08f, c);
        break;
    case ShapeKind::IconGear:
        for (int i = 0; i < 8; ++i) {
            const float a = 45.0f * i, half = 11;
            pen.Poly({Polar(0.24f, a - half - 3), Polar(0.42f, a - half + 3), Polar(0.42f, a + half - 3), Polar(0.24f, a + half + 3)}, c);
        }
        pen.Ring({0, 0}, 0.21f, 0.16f, c);
        break;
    case ShapeKind::IconSound:
        Speaker(pen, c);
        pen.Arc({0.0f, 0}, 0.15f, 0.07f, -45, 45, c);
        pen.Arc({0.0f, 0}, 0.3f, 0.07f, -48, 48, c);
        break;
    case ShapeKind::IconSoundOff:
        Speaker(pen, c);
        pen.Line({{0.13f, 0.12f}, {0.37f, -0.12f}}, 0.075f, c);
        pen.Line({{0.13f, -0.12f}, {0.37f, 0.12f}}, 0.075f, c);
        break;
    case ShapeKind::IconMusic: MusicNote(pen, c); break;
    case ShapeKind::IconMusicOff:
        MusicNote(pen, c);
        pen.Line({{-0.38f, 0.38f}, {0.38f, -0.38f}}, 0.08f, c);
        break;
    case ShapeKind::IconArrowLeft: pen.Line({{0.1f, 0.28f}, {-0.16f, 0}, {0.1f, -0.28f}}, 0.12f, c); break;
    case ShapeKind::IconArrowRight: pen.Line({{-0.1f, 0.28f}, {0.16f, 0}, {-0.1f, -0.28f}}, 0.12f, c); break;
    case ShapeKind::IconBack:
        pen.Line({{-0.26f, 0}, {0.3f, 0}}, W, c);
        pen.Line({{-0.04f, 0.23f}, {-0.28f, 0}, {-0.04f, -0.23f}}, W, c);
        break;
    case ShapeKind::IconClose:
        pen.Line({{-0.25f, 0.25f}, {0.25f, -0.25f}}, W, c);
        pen.Line({{-0.25f, -0.25f}, {0.25f, 0.25f}}, W, c);
        break;
    case ShapeKind::IconShare:
        pen.Line({{0.2f, 0.24f}, {-0.2f, 0}, {0.2f, -0.24f}}, 0.06f, c);
        pen.Disc({0.2f, 0.24f}, 0.11f, c);
        pen.Disc({-0.2f, 0}, 0.11f, c);
        pen.Disc({0.2f, -0.24f}, 0.11f, c);
        break;
    case ShapeKind::IconVideo:
        pen.RoundRect({-0.09f, 0}, {0.48f, 0.38f}, 0.08f, c);
        pen.Poly({{0.12f, 0}, {0.38f, 0.17f}, {0.38f, -0.17f}}, c);
        pen.Line({{0.38f, 0.17f}, {0.38f, -0.17f}}, 0.06f, c);
        break;
    case ShapeKind::IconCheck: pen.Line({{-0.27f, 0.0f}, {-0.08f, -0.2f}, {0.3f, 0.22f}}, 0.12f, c); break;
    default: break;
    }
}

// Keeps the part of the mesh where dot(p − origin, normal) ≤ 0, cutting triangles on the
// line and interpolating their colours.
void ClipMesh(Mesh& mesh, Vector2 origin, Vector2 normal) {
    Mesh out;
    auto side = [&](const MeshVertex& v) { return (v.position.x - origin.x) * normal.x + (v.position.y - origin.y) * normal.y; };
    auto cut = [&](const MeshVertex& a, const MeshVertex& b) {
        const float t = side(a) / (side(a) - side(b));
        return MeshVertex{a.position + (b.position - a.position) * t, Color::Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex tri[3] = {mesh.vertices[std::size_t(mesh.indices[i])], mesh.vertices[std::size_t(mesh.indices[i + 1])],
                                   mesh.vertices[std::size_t(mesh.indices[i + 2])]};
        std::vector<MeshVertex> poly;
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& a = tri[k];
            const MeshVertex& b = tri[(k + 1) % 3];
            const bool aIn = side(a) <= 0, bIn = side(b) <= 0;
            if (aIn) poly.push_back(a);
            if (aIn != bIn) poly.push_back(cut(a, b));
        }
        if (poly.size() < 3) continue;
        const int first = int(out.vertices.size());
        for (const MeshVertex& v : poly) out.vertices.push_back(v);
        for (int k = 1; k + 1 < int(poly.size()); ++k) out.Triangle(first, first + k, first + k + 1);
    }
    mesh = std::move(out);
}

}  // namespace

void BuildSpriteMesh(const DrawItem& item, const Camera& camera, Mesh& out) {
    if (item.fillAmount < 1) {
        // Horizontal fill: only the left part of the shape, up to the fill line, is drawn.
        if (item.fillAmount <= 0) return;
        DrawItem full = item;
        full.fillAmount = 1;
        Mesh shape;
        BuildSpriteMesh(full, camera, shape);
        const float cutX = item.size.x * (item.fillAmount - 0.5f);
        const Vector2 a = camera.WorldToScreenPoint(item.transform.Apply({cutX, 0, 0}));
        const Vector2 b = camera.WorldToScreenPoint(item.transform.Apply({cutX + 1, 0, 0}));
        ClipMesh(shape, a, b - a);
        const int base = int(out.vertices.size());
        out.vertices.insert(out.vertices.end(), shape.vertices.begin(), shape.vertices.end());
        for (int i : shape.indices) out.indices.push_back(base + i);
        return;
    }
    const Sprite& s = item.sprite;
    const Color c = item.kind == DrawItem::Kind::Mask ? Color{1, 1, 1, 1} : item.color;
    const Vector2 size = item.size;
    Pen sized(item, camera, out, false);
    const float feather = sized.Feather(s.softness);
    switch (s.shape) {
    case ShapeKind::Rect:
    case ShapeKind::Texture:  // for a texture, the rectangle the backend draws the image into
        sized.RoundRect({0, 0}, size, 0, c, c, feather);
        break;
    case ShapeKind::RoundedRect: sized.RoundRect({0, 0}, size, s.cornerRadius, c, c, feather); break;
    case ShapeKind::Bar: sized.RoundRect({0, 0}, size, std::min(size.x, size.y) / 2, c, c, feather); break;
    case ShapeKind::Gradient:  // the item's alpha fades it whole, as it does a hand's rim
        sized.RoundRect({0, 0}, size, s.cornerRadius, c, s.secondColor.WithAlpha(s.secondColor.a * c.a), feather);
        break;
    case ShapeKind::Disc: sized.Ellipse({0, 0}, size * 0.5f, 0, c, feather); break;
    case ShapeKind::Ring: {
        // Thickness is a fraction of the radius; the ring keeps its outer edge on the rectangle.
        Pen unit(item, camera, out, true);
        const float t = std::clamp(s.thickness, 0.0f, 1.0f);
        unit.Ring({0, 0}, 0.5f * (1 - t / 2), 0.5f * t, c);
        break;
    }
    case ShapeKind::Glow: {
        Pen unit(item, camera, out, true);
        Glow(unit, c, out);
        break;
    }
    case ShapeKind::Spotlight: Spotlight(item, sized, c, out); break;
    case ShapeKind::Hand: {
        Pen unit(item, camera, out, true);
        if (s.outline > 0) Hand(unit, s.outline, s.secondColor.WithAlpha(s.secondColor.a * c.a));
        Hand(unit, 0, c);
        break;
    }
    default: {
        Pen unit(item, camera, out, true);
        Icon(s.shape, unit, c);
        break;
    }
    }
}

void BuildLineMesh(const DrawItem& item, const Camera& camera, Mesh& out) {
    const std::size_t n = item.points.size();
    if (n == 0) return;
    std::vector<float> along(n, 0);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(item.points[i - 1], item.points[i]);
    const float total = along.back();
    std::vector<Vector2> px(n);
    std::vector<float> hws(n);
    std::vector<Color> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = total > 0 ? along[i] / total : 0;
        px[i] = camera.WorldToScreenPoint(item.points[i]);
        hws[i] = Mathf::Lerp(item.startWidth, item.endWidth, t) * 0.5f * camera.pixelsPerUnit();
        colors[i] = Color::Lerp(item.color, item.endColor, t);
    }
    ShapePainter(out).RoundStroke(px, hws, colors);
}

std::array<Vector2, 4> SpriteCorners(const DrawItem& item, const Camera& camera) {
    const float hx = item.size.x / 2, hy = item.size.y / 2;
    auto at = [&](float x, float y) { return camera.WorldToScreenPoint(item.transform.Apply({x, y, 0})); };
    return {at(-hx, hy), at(hx, hy), at(hx, -hy), at(-hx, -hy)};
}

std::array<Vector2, 4> SpotlightSquare(const DrawItem& item, const Camera& camera) {
    const float q = std::max(0.0f, item.sprite.cornerRadius) + std::max(0.0f, item.sprite.softness);
    DrawItem square = item;
    square.size = {2 * q, 2 * q};
    return SpriteCorners(square, camera);
}
