// A soft light (a glow) kept at a fraction of its resolution: its alpha, with a clear border,
// under its one colour, smoothed up (bilinear) where it is drawn. Each drawn pixel depends only
// on where it lies, so a part of the light drawn again matches the rest exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

struct SoftLight {
    std::vector<uint8_t> alpha;
    int stride = 0, rows = 0;  // the reduced image, its border included
    int reduce = 1;            // drawn pixels to a reduced one, each way
    int w = 0, h = 0;          // as drawn at scale 1
    uint32_t rgb = 0;

    // The light's mesh in pixels over the w × h pixels from (x0, y0), at 1/reduce.
    static SoftLight Make(const Mesh& mesh, int x0, int y0, int w, int h, int reduce, uint32_t rgb);
    // Its ARGB pixels over the w × h pixels from (x, y), its top left placed at (atX, atY)
    // and drawn at `scale`, into `out` with `pitch` pixels a row.
    void Sample(float atX, float atY, float scale, int x, int y, int w, int h, uint32_t* out, int pitch) const;
    std::size_t bytes() const { return alpha.size(); }
};
