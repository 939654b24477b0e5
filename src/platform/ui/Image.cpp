// An image's draw item.
#include "platform/ui/Image.h"

#include "platform/core/Math.h"

void Image::Draw(DrawList& list) const {
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    // The item joins the list before Place fills it in, so a refusal has to take it out again.
    if (!Place(item)) {
        list.items.pop_back();
        return;
    }
    item.sprite = sprite;
    item.fillAmount = Mathf::Clamp01(fillAmount);
}
