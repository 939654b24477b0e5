// Star lists kept sorted and without repeats, so that a lookup is a binary search.
#include "data/Stars.h"

#include <algorithm>
#include <utility>

const std::vector<int32_t>& StarsOf(const DataSaveModule& record, GameMode mode) {
    switch (mode) {
        case GameMode::Copy: return record.copyStars;
        case GameMode::Double: return record.doubleStars;
        default: return record.normalStars;
    }
}

std::vector<int32_t>& StarsOf(DataSaveModule& record, GameMode mode) {
    return const_cast<std::vector<int32_t>&>(StarsOf(std::as_const(record), mode));
}

bool HasStar(const DataSaveModule& record, GameMode mode, int32_t level) {
    const std::vector<int32_t>& stars = StarsOf(record, mode);
    return std::binary_search(stars.begin(), stars.end(), level);
}

bool AddStar(DataSaveModule& record, GameMode mode, int32_t level) {
    std::vector<int32_t>& stars = StarsOf(record, mode);
    const auto at = std::lower_bound(stars.begin(), stars.end(), level);
    if (at != stars.end() && *at == level) return false;
    stars.insert(at, level);
    return true;
}

std::vector<int32_t> StarUnion(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    // Another copy's list comes as its text held it, so neither side is taken to be in order.
    std::vector<int32_t> merged = a;
    merged.insert(merged.end(), b.begin(), b.end());
    std::sort(merged.begin(), merged.end());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    return merged;
}
