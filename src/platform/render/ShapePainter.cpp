// Filled shapes and strokes as triangles with feathered edges, in pixel space.
#include "platform/render/ShapePainter.h"

#include <numbers>
#include <vector>

namespace {

constexpr float kMiterLimit = 3.0f;

Vector2 Normalized(Vector2 v) {
    const float m = v.magnitude();
    return m > 1e-6f ? v * (1.0f / m) : Vector2{0, 0};
}
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
Vector2 Perp(Vector2 v) { return {v.y, -v.x}; }

// The offset direction at a join of two edges with unit normals n0 and n1, lengthened so
// that the offset edges stay parallel to the originals (a miter), within a limit.
Vector2 MiterOffset(Vector2 n0, Vector2 n1) {
    const Vector2 sum = Normalized(n0 + n1);
    if (sum.x == 0 && sum.y == 0) return n0;
    const float c = Dot(sum, n0);
    return sum * std::min(kMiterLimit, 1.0f / std::max(c, 1e-3f));
}

// The outline without repeated points (also between the last and the first).
std::vector<int> DistinctPoints(std::span<const Vector2> pts, bool closed) {
    std::vector<int> keep;
    for (int i = 0; i < int(pts.size()); ++i)
        if (keep.empty() || (pts[std::size_t(i)] - pts[std::size_t(keep.back())]).magnitude() > 1e-3f) keep.push_back(i);
    if (closed && keep.size() > 1 && (pts[std::size_t(keep.back())] - pts[std::size_t(keep.front())]).magnitude() <= 1e-3f)
        keep.pop_back();
    return keep;
}

// Coverage steps across a soft edge, inside to outside: a crisp edge needs one linear ramp;
// a wide one (shadows) follows a smoothstep so it has no visible rim.
struct Ramp {
    float offset;  // in units of the feather width, −0.5 inside … +0.5 outside
    float alpha;
};
std::span<const Ramp> RampFor(float feather) {
    static constexpr Ramp crisp[] = {{-0.5f, 1}, {0.5f, 0}};
    static constexpr Ramp soft[] = {{-0.5f, 1}, {-1.0f / 6, 0.74f}, {1.0f / 6, 0.26f}, {0.5f, 0}};
    if (feather > 3) return soft;
    return crisp;
}

}  // namespace

int ShapePainter::CircleSegments(float radiusPx) {
    // The chord's sagitta r(1 − cos(π/n)) stays under 0.15 px.
    const float r = std::max(radiusPx, 1.0f);
    const float step = std::acos(std::max(-1.0f, 1.0f - 0.15f / r));
    return std::clamp(int(std::ceil(std::numbers::pi_v<float> / step)), 12, 256);
}

void ShapePainter::Fill(std::span<const Vector2> outlineIn, Vector2 centre, Color color, float feather,
                        std::span<const Color> colors) {
    const std::vector<int> idx = DistinctPoints(outlineIn, true);
    const int n = int(idx.size());
    if (n < 3) return;
    auto P = [&](int i) { return outlineIn[std::size_t(idx[std::size_t((i % n + n) % n)])]; };
    auto C = [&](int i) { return colors.empty() ? color : colors[std::size_t(idx[std::size_t((i % n + n) % n)])]; };

    float area = 0;
    for (int i = 0; i < n; ++i) area += P(i).x * P(i + 1).y - P(i + 1).x * P(i).y;
    const float side = area >= 0 ? 1.0f : -1.0f;
    std::vector<Vector2> offset(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Vector2 n0 = Normalized(Perp(P(i) - P(i - 1))) * side;
        const Vector2 n1 = Normalized(Perp(P(i + 1) - P(i))) * side;
        offset[std::size_t(i)] = MiterOffset(n0, n1);
    }

    const std::span<const Ramp> ramp = RampFor(feather);
    // Never let the inner edge pass the centre on small shapes.
    float inset = feather * 0.5f;
    for (int i = 0; i < n; ++i) inset = std::min(inset, 0.9f * (P(i) - centre).magnitude());

    // One colour stays exactly itself at the centre (an average of it drifts in the last bits),
    // so the fan is flat and rasterised a row at a time.
    Color mid = color;
    if (!colors.empty()) {
        mid = {0, 0, 0, 0};
        for (int i = 0; i < n; ++i) {
            const Color c = C(i);
            mid = {mid.r + c.r / n, mid.g + c.g / n, mid.b + c.b / n, mid.a + c.a / n};
        }
    }
    const int base = int(mesh_.vertices.size());
    const int rings = int(ramp.size());
    for (int i = 0; i < n; ++i)
        for (const Ramp& r : ramp) {
            const float d = r.offset < 0 ? r.offset * 2 * inset : r.offset * feather;
            const Color c = C(i);
            mesh_.Add(P(i) + offset[std::size_t(i)] * d, c.WithAlpha(c.a * r.alpha));
        }
    const int centreIndex = mesh_.Add(centre, mid);
    for (int i = 0; i < n; ++i) {
        const int a = base + i * rings, b = base + ((i + 1) % n) * rings;
        mesh_.Triangle(centreIndex, a, b);
        for (int k = 0; k + 1 < rings; ++k) mesh_.Quad(a + k, a + k + 1, b + k + 1, b + k);
    }
}

void ShapePainter::Band(std::span<const Vector2> pts, std::span<const float> halfWidths,
                        std::span<const Color> colors, bool closed, float feather) {
    const std::vector<int> idx = DistinctPoints(pts, closed);
    const int n = int(idx.size());
    if (n < 2) return;
    auto at = [&](int i) { return std::size_t(idx[std::size_t((i % n + n) % n)]); };

    const int base = int(mesh_.vertices.size());
    for (int i = 0; i < n; ++i) {
        const Vector2 p = pts[at(i)];
        Vector2 dir;
        if (closed || (i > 0 && i + 1 < n)) {
            const Vector2 n0 = Normalized(Perp(p - pts[at(i - 1)]));
            const Vector2 n1 = Normalized(Perp(pts[at(i + 1)] - p));
            dir = MiterOffset(n0, n1);
        } else if (i == 0) {
            dir = Normalized(Perp(pts[at(1)] - p));
        } else {
            dir = Normalized(Perp(p - pts[at(i - 1)]));
        }
        const float hw = halfWidths[at(i)];
        Color c = colors[at(i)];
        // A band thinner than the feather: keep its centre and fade it by its coverage.
        const float core = std::max(0.0f, hw - feather * 0.5f);
        if (2 * hw < feather) c.a *= 2 * hw / feather;
        const float outer = std::max(hw + feather * 0.5f, feather);
        mesh_.Add(p + dir * outer, c.WithAlpha(0));
        mesh_.Add(p + dir * core, c);
        mesh_.Add(p - dir * core, c);
        mesh_.Add(p - dir * outer, c.WithAlpha(0));
    }
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const int a = base + i * 4, b = base + ((i + 1) % n) * 4;
        for (int k = 0; k < 3; ++k) mesh_.Quad(a + k, a + k + 1, b + k + 1, b + k);
    }
}

void ShapePainter::Disc(Vector2 centre, float radius, Color color, float feather) {
    const int n = CircleSegments(radius);
    std::vector<Vector2> outline(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / n;
        outline[std::size_t(i)] = centre + Vector2{std::cos(a), std::sin(a)} * radius;
    }
    if (radius * 2 < feather) color.a *= radius * 2 / feather;
    Fill(outline, centre, color, feather);
}

void ShapePainter::RoundStroke(std::span<const Vector2> pts, std::span<const float> halfWidths,
                               std::span<const Color> colors) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        Band(pts.subspan(i, 2), halfWidths.subspan(i, 2), colors.subspan(i, 2), false);
    for (std::size_t i = 0; i < pts.size(); ++i) Disc(pts[i], halfWidths[i], colors[i]);
}
