// The fingerprint of a draw item (for caching what it became) and the sorting of the draw list.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Fnv1a.h"

// Leaves out `sequence` and the z of points, so items that differ only there hash alike. A new
// field that changes the look must be added here, or its changes go unnoticed.
uint64_t Fingerprint(const DrawItem& item) {
    Fnv1a h;
    h.Add(int(item.kind)), h.Add(item.layer), h.Add(item.sortingOrder), h.Add(int(item.mask));
    const Affine& t = item.transform;
    for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) h.Add(f);
    h.Add(item.color), h.Add(item.endColor);
    h.Add(int(item.clipped)), h.Add(item.clipMin.x), h.Add(item.clipMin.y), h.Add(item.clipMax.x), h.Add(item.clipMax.y);
    h.Add(int(item.bleed));
    const Sprite& s = item.sprite;
    h.Add(int(s.shape)), h.Add(s.cornerRadius), h.Add(s.thickness), h.Add(s.secondColor), h.Add(s.texture), h.Add(s.softness), h.Add(s.outline);
    h.Add(item.size.x), h.Add(item.size.y), h.Add(item.fillAmount);
    // The count goes in before the points to mark where their values end and the next fields
    // begin.
    h.Add(uint32_t(item.points.size()));
    for (const Vector3& p : item.points) h.Add(p.x), h.Add(p.y);
    h.Add(item.startWidth), h.Add(item.endWidth);
    h.Add(item.text), h.Add(item.fontSize), h.Add(int(item.align)), h.Add(int(item.bold));
    return h.value();
}

void DrawList::Sort() {
    keys_.clear();
    for (size_t i = 0; i < items.size(); ++i)
        keys_.push_back({items[i].layer, items[i].sortingOrder, items[i].sequence, i});
    // The index last keeps items of one renderer in the order it added them.
    const auto before = [](const SortKey& a, const SortKey& b) {
        return std::tie(a.layer, a.sortingOrder, a.sequence, a.index) <
               std::tie(b.layer, b.sortingOrder, b.sequence, b.index);
    };
    // A list already in order returns here without moving an item.
    if (std::is_sorted(keys_.begin(), keys_.end(), before)) return;
    std::sort(keys_.begin(), keys_.end(), before);
    sorted_.clear();
    // Each index occurs once in the keys, so no item is moved from twice. The swap then leaves the
    // emptied items in `sorted_`, whose storage serves the next sort.
    for (const SortKey& k : keys_) sorted_.push_back(std::move(items[k.index]));
    items.swap(sorted_);
}
