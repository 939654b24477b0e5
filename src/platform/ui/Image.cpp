// An image's draw item.
#include "platform/ui/Image.h"

#include "platform/core/Math.h"

void Image::Draw(DrawList& list) const {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    if (!Place(item)) return;
    item.sprite = sprite;
    item.fillAmount = Mathf::Clamp01(fillAmount);
    list.items.push_back(std::move(item));
}
