// A sprite mask's item in the frame's draw list (a mask shape, never drawn itself).
#include "platform/render/SpriteMask.h"

#include "platform/core/Transform.h"

void SpriteMask::Draw(DrawList& list) const {
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Mask;
    item.sequence = sequence();
    item.transform = transform().localToWorld();
    item.sprite = sprite_;
    item.size = size_;
}
