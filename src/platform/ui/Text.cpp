// A text label's draw item; the font size goes out in world units.
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/Transform.h"

void Text::Draw(DrawList& list) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    if (!Place(item)) return;
    item.text = text;
    item.fontSize = fontSize * std::abs(transform().lossyScale().y);
    item.align = alignment;
    item.bold = bold;
    list.items.push_back(std::move(item));
}
