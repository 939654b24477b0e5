// Rasterises meshes on the CPU at full float precision into a patch of pixels. SDL's
// software renderer snaps triangle corners to whole pixels, which makes feathered edges
// wobble; shapes drawn here keep exact anti-aliased edges and can be cached as images.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

class RasterPatch {
public:
    // A transparent patch covering the pixels x0 ≤ x < x0 + width, y0 ≤ y < y0 + height.
    RasterPatch(int x0, int y0, int width, int height);

    // Composites the mesh's triangles over the patch (source over, colours interpolated).
    void Fill(const Mesh& mesh);

    int x0() const { return x0_; }
    int y0() const { return y0_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Coverage-weighted colour of a pixel (premultiplied r, g, b and alpha).
    const float* At(int x, int y) const { return &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4]; }
    // The patch as straight-alpha 0xAARRGGBB pixels, row by row, its opacity times `fade`.
    std::vector<uint32_t> ToArgb(float fade = 1) const;

private:
    void Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

    int x0_, y0_, width_, height_;
    std::vector<float> pixels_;
};

// The mesh rasterised over the pixels x0 ≤ x < x0 + width, y0 ≤ y < y0 + height as
// RasterPatch::ToArgb gives them, a band of rows at a time, so a large patch never holds
// more than a band in floats.
std::vector<uint32_t> RasterArgb(const Mesh& mesh, int x0, int y0, int width, int height, float fade = 1);

// The alpha alone of RasterArgb's pixels (fade 1), a byte a pixel: a mask's coverage.
std::vector<uint8_t> RasterAlpha(const Mesh& mesh, int x0, int y0, int width, int height);

// As RasterArgb, for meshes whose triangles do not overlap (one filled outline and its
// feather): each pixel is its one triangle's colour, so a triangle's run along a row in which
// that colour does not change (the inside of a flat or upright-gradient fill) is filled with
// one value, and only the feathered edges are worked out pixel by pixel. No float patch.
std::vector<uint32_t> RasterArgbRuns(const Mesh& mesh, int x0, int y0, int width, int height, float fade = 1);
// The same written straight into `out` (rows `pitch` pixels apart, every pixel of the patch
// set), such as a locked texture, so a large patch needs no buffer of its own.
void RasterArgbRuns(const Mesh& mesh, int x0, int y0, int width, int height, float fade, uint32_t* out, int pitch);
