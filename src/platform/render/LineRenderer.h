// A polyline with round joins and caps whose width and colour run linearly from its start
// to its end. Positions are world positions, or local to the object when !useWorldSpace.
#pragma once

#include <vector>

#include "platform/render/Drawable.h"

class LineRenderer : public Drawable {
public:
    int positionCount() const { return int(positions_.size()); }
    void positionCount(int count) { positions_.resize(std::size_t(std::max(0, count))); }
    // Out-of-range indices are ignored (reads give the origin), as a renderer should not crash a frame.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void startWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void endWidth(float w) { endWidth_ = w; }
    // Sets both widths.
    void widthMultiplier(float w) { startWidth_ = endWidth_ = w; }
    Color startColor() const { return startColor_; }
    void startColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void endColor(Color c) { endColor_ = c; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool on) { useWorldSpace_ = on; }
    MaskInteraction maskInteraction() const { return maskInteraction_; }
    void maskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    void Draw(DrawList& list) const override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_, endColor_;
    int sortingOrder_ = 0;
    bool useWorldSpace_ = true;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};
