// A small deterministic random source for making puzzles: splitmix64, so that one seed gives
// the same numbers on every platform, compiler and standard library (no std:: distributions).
#pragma once

#include <cstdint>

namespace puzzles {

class Rng {
public:
    // The seed is mixed once, so that neighbouring seeds give unrelated streams.
    explicit Rng(std::uint64_t seed) : state_(seed) { state_ = Next(); }
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

}  // namespace puzzles
