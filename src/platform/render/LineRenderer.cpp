// A line renderer's positions and its item in the frame's draw list.
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

// Guards indexed access to a polyline's points and turns the line into one draw item. Drawing
// copies the stored points and converts only the copy, so local positions stay local from frame to
// frame.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[std::size_t(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        // With no points, the range in this message reads 0..-1.
        Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " outside 0.." +
                     std::to_string(positionCount() - 1));
        return;
    }
    positions_[std::size_t(index)] = position;
}

void LineRenderer::Draw(DrawList& list) const {
    // A line without points adds no item.
    if (positions_.empty()) return;
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Line;
    item.sortingOrder = sortingOrder_;
    item.sequence = sequence();
    item.color = startColor_;
    item.endColor = endColor_;
    item.mask = maskInteraction_;
    item.startWidth = startWidth_;
    item.endWidth = endWidth_;
    item.points = positions_;
    // The list expects world units, so local points go through the object's current transform at
    // each draw.
    if (!useWorldSpace_) {
        const Affine toWorld = transform().localToWorld();
        for (Vector3& p : item.points) p = toWorld.Apply(p);
    }
}
