// The camera's letterboxed mapping between window pixels and world units.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

void Camera::SetScreenSize(int widthPx, int heightPx) {
    width_ = std::max(1, widthPx);
    height_ = std::max(1, heightPx);
    Fit();
}

void Camera::SetSafeArea(ScreenInsets px) {
    safe_ = {std::max(0, px.top), std::max(0, px.right), std::max(0, px.bottom), std::max(0, px.left)};
    Fit();
}

void Camera::Fit() {
    // Insets that leave no room (a window shrunk to nothing) count as none.
    const ScreenInsets& s = safe_;
    const bool room = s.left + s.right < width_ && s.top + s.bottom < height_;
    const int left = room ? s.left : 0, top = room ? s.top : 0;
    const int w = room ? width_ - s.left - s.right : width_, h = room ? height_ - s.top - s.bottom : height_;
    scale_ = std::min(w / (2 * kHalfWidth), h / (2 * kHalfHeight));
    centre_ = {float(left) + float(w) * 0.5f, float(top) + float(h) * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return {(screen.x - centre_.x) / scale_, (centre_.y - screen.y) / scale_, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    return {centre_.x + world.x * scale_, centre_.y - world.y * scale_};
}

void Camera::PictureRect(int& x, int& y, int& w, int& h) const {
    // Rounded outwards to whole pixels, so the picture's own edge pixels are kept.
    const Vector2 c = centre_;
    const int left = std::max(0, int(std::floor(c.x - kHalfWidth * scale_)));
    const int top = std::max(0, int(std::floor(c.y - kHalfHeight * scale_)));
    const int right = std::min(width_, int(std::ceil(c.x + kHalfWidth * scale_)));
    const int bottom = std::min(height_, int(std::ceil(c.y + kHalfHeight * scale_)));
    x = left, y = top, w = right - left, h = bottom - top;
}
