// The seedable random source and its own mapping to ranges.
#include "platform/core/Random.h"

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = gen_();
    } while (v >= limit);
    return int(int64_t(minInclusive) + int64_t(v % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double unit = double(gen_() >> 11) * (1.0 / 9007199254740991.0);
    return float(minInclusive + (maxInclusive - minInclusive) * unit);
}
