#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

void DrawList::Sort() {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.layer, a.sortingOrder, a.sequence) < std::tie(b.layer, b.sortingOrder, b.sequence);
    });
}
