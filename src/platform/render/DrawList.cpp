// The fingerprint of a draw item (for caching what it became) and the sorting of the draw list.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// FNV-1a over 32-bit words.
class Hasher {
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

}  // namespace

uint64_t Fingerprint(const DrawItem& item) {
    Hasher h;
    h.Add(int(item.kind)), h.Add(item.layer), h.Add(item.sortingOrder), h.Add(int(item.mask));
    const Affine& t = item.transform;
    for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) h.Add(f);
    h.Add(item.color), h.Add(item.endColor);
    const Sprite& s = item.sprite;
    h.Add(int(s.shape)), h.Add(s.cornerRadius), h.Add(s.thickness), h.Add(s.secondColor), h.Add(s.texture), h.Add(s.softness);
    h.Add(item.size.x), h.Add(item.size.y), h.Add(item.fillAmount);
    h.Add(uint32_t(item.points.size()));
    for (const Vector3& p : item.points) h.Add(p.x), h.Add(p.y);
    h.Add(item.startWidth), h.Add(item.endWidth);
    h.Add(item.text), h.Add(item.fontSize), h.Add(int(item.align)), h.Add(int(item.bold));
    return h.value();
}

void DrawList::Sort() {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.layer, a.sortingOrder, a.sequence) < std::tie(b.layer, b.sortingOrder, b.sequence);
    });
}
