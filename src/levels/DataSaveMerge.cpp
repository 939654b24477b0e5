// Merging saved progress by what each value means.
#include "levels/DataSaveMerge.h"

#include <algorithm>
#include <string>
#include <vector>
#include <iterator>

#include "data/DailyRecord.h"
#include "data/DataSaveModule.h"
#include "data/Stars.h"
#include "platform/json/RecordJson.h"

namespace {

// This copy's change of a balance since `base`, on top of the other's balance.
int32_t Moved(int32_t base, int32_t mine, int32_t theirs) {
    const int64_t change = int64_t(mine) - base;
    return int32_t(std::clamp<int64_t>(theirs + change, 0, std::numeric_limits<int32_t>::max()));
}

// Theirs, then what only mine holds, in order; the oldest go past the cap.
std::vector<std::string> Union(const std::vector<std::string>& mine, const std::vector<std::string>& theirs) {
    std::vector<std::string> out = theirs;
    for (const std::string& code : mine)
        if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    if (out.size() > kMaxKeptCodes) out.erase(out.begin(), out.end() - std::ptrdiff_t(kMaxKeptCodes));
    return out;
}

template <class T>
T Changed(const T& base, const T& mine, const T& theirs) {
    return mine != base ? mine : theirs;
}

}  // namespace

std::string MergeDataSave(const std::string& base, const std::string& mine, const std::string& theirs) {
    DataSaveModule b, m, t;
    // Text that is no record leaves the other side as it is. A base that cannot be read
    // counts as a new record, and a damaged base read in part as what could be read: the
    // loader read this copy's record from the same text.
    if (!FromJson(theirs, t)) return mine;
    if (!FromJson(mine, m)) return theirs;
    FromJson(base, b);
    DataSaveModule merged;
    merged.normalLevelMax = std::max(m.normalLevelMax, t.normalLevelMax);
    merged.copyLevelMax = std::max(m.copyLevelMax, t.copyLevelMax);
    merged.doubleLevelMax = std::max(m.doubleLevelMax, t.doubleLevelMax);
    merged.hintCount = Moved(b.hintCount, m.hintCount, t.hintCount);
    merged.coinCount = Moved(b.coinCount, m.coinCount, t.coinCount);
    merged.language = Changed(b.language, m.language, t.language);
    merged.isSoundOn = Changed(b.isSoundOn, m.isSoundOn, t.isSoundOn);
    merged.isMusicOn = Changed(b.isMusicOn, m.isMusicOn, t.isMusicOn);
    merged.madeByMe = Union(m.madeByMe, t.madeByMe);
    merged.sharedWithMe = Union(m.sharedWithMe, t.sharedWithMe);
    merged.normalStars = StarUnion(m.normalStars, t.normalStars);
    merged.copyStars = StarUnion(m.copyStars, t.copyStars);
    merged.doubleStars = StarUnion(m.doubleStars, t.doubleStars);
    merged.hintsUsed = Moved(b.hintsUsed, m.hintsUsed, t.hintsUsed);
    // Days solved by either copy stay solved; the streaks follow from them.
    TidyDaily(m);
    TidyDaily(t);
    if (m.daily || t.daily) {
        const DailyProgress mine = m.daily.value_or(DailyProgress{}), their = t.daily.value_or(DailyProgress{});
        DailyProgress& days = merged.daily.emplace();
        std::set_union(mine.solved.begin(), mine.solved.end(), their.solved.begin(), their.solved.end(),
                       std::back_inserter(days.solved));
        days.best = std::max(mine.best, their.best);
        TidyDaily(merged);
    }
    return ToJsonKeeping(merged, theirs);
}
