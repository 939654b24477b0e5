// The drawer's cache policy, without a window: stale entries go, the budget is kept by dropping
// the least recently used first, and nothing the frame drew is dropped, even over the budget.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "platform/render/FrameCache.h"

namespace {

struct Entry {
    std::size_t bytes = 0;
    uint64_t lastUsed = 0;
};

class FrameCacheTest : public ::testing::Test {
protected:
    FrameCache<Entry> cache{3};  // kept three frames unused
    void Add(uint64_t key, std::size_t bytes) { cache.Add(key, Entry{bytes, 0}); }
};

TEST_F(FrameCacheTest, AnEntryUnusedForLongerThanItsFramesGoesAndAUsedOneStays) {
    Add(1, 10);
    Add(2, 10);
    for (int frame = 0; frame < 5; ++frame) {  // ends frames 0 to 4: 1 was last used four frames ago
        EXPECT_NE(cache.Use(2), nullptr);
        cache.EndFrame(1000);
    }
    EXPECT_FALSE(cache.contains(1));
    EXPECT_TRUE(cache.contains(2));
    EXPECT_EQ(cache.bytes(), 10u);
    EXPECT_EQ(cache.Use(1), nullptr);
}

TEST_F(FrameCacheTest, OverTheBudgetTheLeastRecentlyUsedGoFirstButNotThisFramesOnes) {
    Add(1, 40);
    cache.EndFrame(1000);
    Add(2, 40);
    cache.EndFrame(1000);
    Add(3, 40);
    Add(4, 40);  // this frame's entries alone are over the budget
    cache.EndFrame(50);
    EXPECT_FALSE(cache.contains(1));
    EXPECT_FALSE(cache.contains(2));
    EXPECT_TRUE(cache.contains(3));
    EXPECT_TRUE(cache.contains(4));
    EXPECT_EQ(cache.bytes(), 80u);
    EXPECT_EQ(cache.budget(), 50u);

    // The next frame uses 4 only: 3 goes, and the cache is within its budget again.
    cache.Use(4);
    cache.EndFrame(50);
    EXPECT_FALSE(cache.contains(3));
    EXPECT_EQ(cache.entries(), 1u);
    EXPECT_EQ(cache.bytes(), 40u);
}

TEST_F(FrameCacheTest, ReplacingAnEntryCountsOnlyTheNewBytes) {
    Add(7, 30);
    Add(7, 12);
    EXPECT_EQ(cache.entries(), 1u);
    EXPECT_EQ(cache.bytes(), 12u);
}

}  // namespace
