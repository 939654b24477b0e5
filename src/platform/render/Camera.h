// The one orthographic portrait camera. The reference area is 10.8 × 19.2 world units
// (half-height 9.6) = 1080 × 1920 canvas units; any window shape shows all of it
// (letterbox or pillarbox). A resize changes only the mapping to screen pixels.
#pragma once

#include "platform/core/Math.h"

class Camera {
public:
    static constexpr float kHalfHeight = 9.6f;
    static constexpr float kHalfWidth = 5.4f;
    static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

    // The drawable's size in pixels (the null backend uses 1080 × 1920).
    void SetScreenSize(int widthPx, int heightPx);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Pixels per world unit, and the screen position of world (0, 0).
    float pixelsPerUnit() const { return scale_; }
    Vector2 screenCenter() const { return {width_ * 0.5f, height_ * 0.5f}; }
    // The reference area's place on the screen, in pixels: nothing is drawn outside it.
    void PictureRect(int& x, int& y, int& w, int& h) const;
    // What the screen shows outside the picture (the letterbox or pillarbox bars).
    Color backgroundColor() const { return background_; }
    void backgroundColor(Color c) { background_ = c; }

    // Screen pixels have y down from the top-left; world has y up from the centre.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

private:
    int width_ = 1080, height_ = 1920;
    float scale_ = 100.0f;
    Color background_{0.1f, 0.1f, 0.15f, 1};
};
