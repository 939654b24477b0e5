#include "platform/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PixelBlend {

namespace {

// x / 255 rounded down, for any x below 65535: a multiply's worth instead of a division, and
// in sixteen bits.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// SDL's blend of a pixel with alpha of its own: each side weighted by its alpha, shifted by
// eight bits, with the clear and opaque pixels taken as they are.
inline void AsItIs(uint32_t s, uint32_t& out) {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        out = s;
        return;
    }
    const uint32_t d = out, na = 255 - a;
    const uint32_t r = ((Channel(s, 16) * a) >> 8) + ((Channel(d, 16) * na) >> 8);
    const uint32_t g = ((Channel(s, 8) * a) >> 8) + ((Channel(d, 8) * na) >> 8);
    const uint32_t b = ((Channel(s, 0) * a) >> 8) + ((Channel(d, 0) * na) >> 8);
    out = r << 16 | g << 8 | b;
}

// SDL's blend of a modulated pixel: its alpha scaled by the modulation, its colour by that
// alpha, and the destination by what is left, each divided by 255 and rounded down.
inline void Modulated(uint32_t s, uint32_t mod, uint32_t& out) {
    const uint32_t a = Div255((s >> 24) * mod);
    if (a == 0) return;
    const uint32_t d = out, na = 255 - a;
    const uint32_t r = Div255(Channel(s, 16) * a) + Div255(Channel(d, 16) * na);
    const uint32_t g = Div255(Channel(s, 8) * a) + Div255(Channel(d, 8) * na);
    const uint32_t b = Div255(Channel(s, 0) * a) + Div255(Channel(d, 0) * na);
    out = r << 16 | g << 8 | b;
}

// SDL's blend of a colour already weighted by its alpha `a`: the destination by what is left.
inline void Filled(uint32_t pr, uint32_t pg, uint32_t pb, uint32_t na, uint32_t& out) {
    const uint32_t d = out;
    out = (Div255(Channel(d, 16) * na) + pr) << 16 | (Div255(Channel(d, 8) * na) + pg) << 8 | (Div255(Channel(d, 0) * na) + pb);
}

#if defined(__SSE2__)
// The same, four pixels at a time: each pixel's channels in sixteen-bit lanes, two pixels to
// a register. The top byte comes out as it may; it is never shown.
constexpr int kGroup = 4;

inline __m128i Div255x8(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied over its four lanes.
inline __m128i SpreadAlpha(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i AsItIsHalf(__m128i s, __m128i d) {
    const __m128i a = SpreadAlpha(s), na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d, na), 8));
}

void AsItIs4(const uint32_t* src, uint32_t* dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i blended = _mm_packus_epi16(AsItIsHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             AsItIsHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}

inline __m128i ModulatedHalf(__m128i s, __m128i d, __m128i mod) {
    const __m128i a = Div255x8(_mm_mullo_epi16(SpreadAlpha(s), mod)), na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s, a)), Div255x8(_mm_mullo_epi16(d, na)));
}

void Modulated4(const uint32_t* src, uint32_t* dst, __m128i mod) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                     _mm_packus_epi16(ModulatedHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod),
                                      ModulatedHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod)));
}

void Filled4(__m128i colour, __m128i na, uint32_t* dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i lo = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), na)), colour);
    const __m128i hi = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), na)), colour);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
}
#else
constexpr int kGroup = 0;
#endif

}  // namespace

void Image(const uint32_t* src, int srcStride, uint32_t* dst, int dstStride, int w, int h, uint8_t alphaMod) {
    if (alphaMod == 0) return;
    const int groups = kGroup > 0 ? w / kGroup * kGroup : 0;
#if defined(__SSE2__)
    const __m128i mod = _mm_set1_epi16(alphaMod);
#endif
    for (int y = 0; y < h; ++y, src += srcStride, dst += dstStride) {
#if defined(__SSE2__)
        for (int x = 0; x < groups; x += kGroup)
            alphaMod == 255 ? AsItIs4(src + x, dst + x) : Modulated4(src + x, dst + x, mod);
#endif
        for (int x = groups; x < w; ++x) alphaMod == 255 ? AsItIs(src[x], dst[x]) : Modulated(src[x], alphaMod, dst[x]);
    }
}

void Fill(uint32_t* dst, int dstStride, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 0) return;
    // SDL weighs the colour by its alpha once, then each pixel by what is left.
    const uint32_t na = 255u - a, pr = Div255(uint32_t(r) * a), pg = Div255(uint32_t(g) * a), pb = Div255(uint32_t(b) * a);
    const int groups = kGroup > 0 ? w / kGroup * kGroup : 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set_epi16(0, short(pr), short(pg), short(pb), 0, short(pr), short(pg), short(pb));
    const __m128i left = _mm_set1_epi16(short(na));
#endif
    for (int y = 0; y < h; ++y, dst += dstStride) {
#if defined(__SSE2__)
        for (int x = 0; x < groups; x += kGroup) Filled4(colour, left, dst + x);
#endif
        for (int x = groups; x < w; ++x) Filled(pr, pg, pb, na, dst[x]);
    }
}

}  // namespace PixelBlend
