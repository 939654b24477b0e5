// Anti-aliased filled shapes and strokes in pixel space. Every outline gets a feathered edge
// (coverage ramps from full to zero across `feather` pixels, centred on the outline), which
// is what makes edges smooth when the triangles are rasterised without multisampling.
#pragma once

#include <span>

#include "platform/render/Mesh.h"

class ShapePainter {
public:
    explicit ShapePainter(Mesh& mesh) : mesh_(mesh) {}

    // A polygon that is star-shaped around `centre` (every convex shape is). `colors`, when
    // given, holds one colour per outline point; otherwise the whole shape is `color`.
    void Fill(std::span<const Vector2> outline, Vector2 centre, Color color, float feather = 1,
              std::span<const Color> colors = {});
    // A band along a polyline with a half width per point, mitred at the joins; for smooth
    // curves (rings, arcs). Open ends are cut square without feather.
    void Band(std::span<const Vector2> points, std::span<const float> halfWidths,
              std::span<const Color> colors, bool closed, float feather = 1);
    void Disc(Vector2 centre, float radius, Color color, float feather = 1);
    // A thick polyline with round joins and caps. Pieces overlap at the joins, so a
    // translucent stroke is built opaque and faded as a whole once rasterised.
    void RoundStroke(std::span<const Vector2> points, std::span<const float> halfWidths,
                     std::span<const Color> colors);

    // Points on a circle, enough that the polygon is within a fraction of a pixel of it.
    static int CircleSegments(float radiusPx);

private:
    Mesh& mesh_;
};
