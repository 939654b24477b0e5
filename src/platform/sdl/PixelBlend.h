// Blends onto 32-bit pixels of the RGB888 layout (the top byte unused) to the same bits as
// SDL 2's software renderer, in loops of our own: SDL's blitters take one pixel at a time
// through general code, several times slower, which a full screen of translucent pixels at a
// phone's resolution cannot afford within a frame. Strides are in pixels (0: every row the
// same).
#pragma once

#include <cstdint>

namespace PixelBlend {

// An ARGB8888 image blended over `dst`, its alpha modulated by `alphaMod` (255: as it is), as
// SDL copies a blended texture.
void Image(const uint32_t* src, int srcStride, uint32_t* dst, int dstStride, int w, int h, uint8_t alphaMod);

// A rectangle of one colour blended over `dst` at alpha `a`, as SDL fills a blended rectangle.
void Fill(uint32_t* dst, int dstStride, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace PixelBlend
