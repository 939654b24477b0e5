// The camera's letterboxed mapping between window pixels and world units.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

void Camera::SetScreenSize(int widthPx, int heightPx) {
    width_ = std::max(1, widthPx);
    height_ = std::max(1, heightPx);
    scale_ = std::min(width_ / (2 * kHalfWidth), height_ / (2 * kHalfHeight));
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector2 c = screenCenter();
    return {(screen.x - c.x) / scale_, (c.y - screen.y) / scale_, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 c = screenCenter();
    return {c.x + world.x * scale_, c.y - world.y * scale_};
}

void Camera::PictureRect(int& x, int& y, int& w, int& h) const {
    // Rounded outwards to whole pixels, so the picture's own edge pixels are kept.
    const Vector2 c = screenCenter();
    const int left = std::max(0, int(std::floor(c.x - kHalfWidth * scale_)));
    const int top = std::max(0, int(std::floor(c.y - kHalfHeight * scale_)));
    const int right = std::min(width_, int(std::ceil(c.x + kHalfWidth * scale_)));
    const int bottom = std::min(height_, int(std::ceil(c.y + kHalfHeight * scale_)));
    x = left, y = top, w = right - left, h = bottom - top;
}
