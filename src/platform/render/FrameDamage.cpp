/*
 * Compares each frame's items, matched by id, with the last frame's and gathers the differences
 * into one bounding rectangle. A frame runs Begin, then Mask or Item for each entry in draw order,
 * then End. Item takes matched ids out of last_, so whatever End still finds there is gone from
 * the picture.
 */
#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <unordered_set>

namespace {
bool Intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
    if (a.empty() || b.empty()) return false;
    const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, x1 - x0, y1 - y0};
    return !out.empty();
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x + a.w, b.x + b.w);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::unordered_set<uint64_t> TileKeys(const FrameDamage::Footprint& f) {
    std::unordered_set<uint64_t> out;
    for (const auto& [key, dst] : f.tiles)
        if (key != 0) out.insert(key);
    return out;
}
}  // namespace

void FrameDamage::Begin(int width, int height) {
    screen_ = {0, 0, width, height};
    damage_ = {};
    now_.clear();
    index_ = still_ = steady_ = 0;
    leading_ = unchanged_ = true;
}

void FrameDamage::Mask() {
    ++index_;
    if (leading_) still_ = index_;
    if (unchanged_) steady_ = index_;
}

// Items that are same, same, new, same give still 2 and steady 4: a new item stops only the first
// count, a changed one stops both.
void FrameDamage::Item(uint64_t id, Footprint print) {
    ++index_;
    const Footprint& now = now_[id] = std::move(print);
    const auto old = last_.find(id);
    if (old == last_.end()) {
        Grow(now.rect);
        leading_ = false;
        if (unchanged_) steady_ = index_;
        return;
    }
    if (old->second.signature != now.signature || old->second.rect != now.rect) {
        if (!GrowByTiles(old->second, now)) Grow(old->second.rect), Grow(now.rect);
        leading_ = false;
        unchanged_ = false;
    } else {
        if (leading_) still_ = index_;
        if (unchanged_) steady_ = index_;
    }
    last_.erase(old);
}

void FrameDamage::End() {
    for (const auto& gone : last_) Grow(gone.second.rect);
    last_ = std::move(now_);
    now_.clear();
}

void FrameDamage::Grow(const PixelRect& changed) {
    PixelRect r;
    if (!Intersect(changed, screen_, r)) return;
    // The first change replaces the empty rectangle, as a union with it would stretch to the
    // origin. Later ones take in the gap: 10×10 squares at (0, 0) and (90, 90) give 100×100.
    damage_ = damage_.empty() ? r : Union(damage_, r);
}

// The tiles that draw what they drew before are not grown into the damage (the tutorial's
// shade, its hole moved). False when either frame's item is not in such tiles.
bool FrameDamage::GrowByTiles(const Footprint& before, const Footprint& now) {
    if (before.tiles.empty() || now.tiles.empty()) return false;
    const auto grown = [this](const Footprint& f, const std::unordered_set<uint64_t>& other) {
        for (const auto& [key, dst] : f.tiles)
            if (key == 0 || !other.contains(key)) Grow(dst);
    };
    // Tiles match by key alone; dst is not compared. The first pass adds new tiles where they are,
    // the second lost ones where they were.
    grown(now, TileKeys(before));
    grown(before, TileKeys(now));
    return true;
}
