// FNV-1a over 32-bit words: the cheap, stable hash behind the draw-list fingerprints and the
// keys of cached shape images.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/Math.h"

class Fnv1a {
public:
    void Add(uint32_t word) { h_ = (h_ ^ word) * 1099511628211ull; }
    void Add(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        Add(u);
    }
    void Add(int i) { Add(uint32_t(i)); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const std::string& s) {
        Add(uint32_t(s.size()));
        for (unsigned char ch : s) Add(uint32_t(ch));
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};
