// A text label's draw item; the font size goes out in world units.
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/Transform.h"

void Text::Draw(DrawList& list) const {
    if (text.empty()) return;
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    if (!Place(item)) {
        list.items.pop_back();
        return;
    }
    item.text = text;
    item.fontSize = fontSize * std::abs(transform().lossyScale().y);
    item.align = alignment;
    item.bold = bold;
}
