// A sprite renderer's item in the frame's draw list.
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ScreenEdge.h"

void SpriteRenderer::Draw(DrawList& list) const {
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.sortingOrder = sortingOrder_;
    item.sequence = sequence();
    item.transform = transform().localToWorld();
    item.color = color_;
    item.mask = maskInteraction_;
    item.sprite = sprite_;
    item.size = size_;
    // This comes last because the edge works on an item already filled in; every field set above
    // is there for it to read or change. Without an edge the item stays as set.
    if (const ScreenEdge* edge = ScreenEdge::Over(*gameObject())) edge->Apply(*gameObject(), item);
}
