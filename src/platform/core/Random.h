// The game's one random source. Seedable so that a run can be replayed; the mapping to a
// range is our own so that a seed gives the same numbers with any standard library.
#pragma once

#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937_64 gen_;
};
