// Draws one sprite (a procedural shape or a texture) over a rectangle of `size` centred on
// its object, tinted by `color`, in the world layer ordered by `sortingOrder`.
#pragma once

#include "platform/render/Drawable.h"

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, Color color = {}, Vector2 size = {1, 1})
        : sprite_(std::move(sprite)), color_(color), size_(size) {}

    const Sprite& sprite() const { return sprite_; }
    void sprite(Sprite s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }
    // In local units, before the object's scale.
    Vector2 size() const { return size_; }
    void size(Vector2 s) { size_ = s; }
    MaskInteraction maskInteraction() const { return maskInteraction_; }
    void maskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    void Draw(DrawList& list) const override;

private:
    Sprite sprite_;
    Color color_;
    Vector2 size_{1, 1};
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};
