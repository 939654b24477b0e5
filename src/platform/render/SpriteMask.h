// A mask shape: renderers marked VisibleInsideMask show only where some enabled mask of the
// same frame covers them (the win light shines only through the figure's dots and bars).
// The mask itself is never visible.
#pragma once

#include "platform/render/Drawable.h"

class SpriteMask : public Drawable {
public:
    SpriteMask() = default;
    explicit SpriteMask(Sprite sprite, Vector2 size = {1, 1}) : sprite_(std::move(sprite)), size_(size) {}

    const Sprite& sprite() const { return sprite_; }
    void sprite(Sprite s) { sprite_ = std::move(s); }
    Vector2 size() const { return size_; }
    void size(Vector2 s) { size_ = s; }

    void Draw(DrawList& list) const override;

private:
    Sprite sprite_;
    Vector2 size_{1, 1};
};
