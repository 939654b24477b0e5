// The policy of a cache of drawn things, by key, apart from what they are drawn with: an entry
// not used for `keepFrames` frames goes, and while the cache holds more bytes than its budget the
// least recently used go first (the older key first among equals), never one this frame used.
// An Entry has `std::size_t bytes` and `uint64_t lastUsed`.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Entry>
class FrameCache {
public:
    explicit FrameCache(uint64_t keepFrames) : keepFrames_(keepFrames) {}

    // The entry, marked as used this frame; null when the cache has none.
    Entry* Use(uint64_t key) {
        const auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Keeps `entry` under `key` (replacing what was there), used this frame.
    Entry* Add(uint64_t key, Entry entry) {
        entry.lastUsed = frame_;
        bytes_ += entry.bytes;
        auto [it, added] = entries_.try_emplace(key);
        if (!added) bytes_ -= it->second.bytes;
        it->second = std::move(entry);
        return &it->second;
    }
    // Ends the frame: drops what is stale, then what is over `budget`.
    void EndFrame(std::size_t budget) {
        budget_ = budget;
        for (auto it = entries_.begin(); it != entries_.end();)
            it = frame_ - it->second.lastUsed > keepFrames_ ? Drop(it) : std::next(it);
        if (bytes_ > budget_) {
            std::vector<std::pair<uint64_t, uint64_t>> byAge;  // last use, key
            for (const auto& [key, entry] : entries_)
                if (entry.lastUsed != frame_) byAge.emplace_back(entry.lastUsed, key);
            std::sort(byAge.begin(), byAge.end());
            for (const auto& [used, key] : byAge) {
                if (bytes_ <= budget_) break;
                Drop(entries_.find(key));
            }
        }
        ++frame_;
    }

    bool contains(uint64_t key) const { return entries_.contains(key); }
    std::size_t entries() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }

private:
    using Map = std::unordered_map<uint64_t, Entry>;
    typename Map::iterator Drop(typename Map::iterator it) {
        bytes_ -= it->second.bytes;
        return entries_.erase(it);
    }

    uint64_t keepFrames_;
    Map entries_;
    std::size_t bytes_ = 0, budget_ = 0;
    uint64_t frame_ = 0;
};
