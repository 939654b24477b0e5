// The camera's letterboxed mapping between window pixels and world units.
#include "platform/render/Camera.h"

#include <algorithm>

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
