// The one orthographic portrait camera. The reference area is 10.8 × 19.2 world units
// (half-height 9.6) = 1080 × 1920 canvas units; any window shape shows all of it
// (letterbox or pillarbox), inside the screen's safe area (clear of a phone's notch and
// rounded corners). A resize changes only the mapping to screen pixels.
#pragma once

#include "platform/core/Math.h"

// The screen's edges that a notch, rounded corners or the system's bars may hide, from each
// side (none on the desktop).
struct ScreenInsets {
    int top = 0, right = 0, bottom = 0, left = 0;
    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

class Camera {
public:
    static constexpr float kHalfHeight = 9.6f;
    static constexpr float kHalfWidth = 5.4f;
    static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

    // The drawable's size in pixels (the null backend uses 1080 × 1920).
    void SetScreenSize(int widthPx, int heightPx);
    // The safe area's insets, in pixels.
    void SetSafeArea(ScreenInsets px);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Pixels per world unit, and the screen position of world (0, 0): the middle of the
    // safe area.
    float pixelsPerUnit() const { return scale_; }
    Vector2 screenCenter() const { return centre_; }
    // The reference area's place on the screen, in pixels: only what reaches the screen's
    // edges (a full-screen layer) is drawn outside it.
    void PictureRect(int& x, int& y, int& w, int& h) const;
    // The world y of the screen's top and bottom edges, and of the safe area's bottom edge.
    float screenTop() const { return ScreenToWorldPoint({0, 0}).y; }
    float screenBottom() const { return ScreenToWorldPoint({0, float(height_)}).y; }
    float safeBottom() const { return ScreenToWorldPoint({0, float(height_ - safe_.bottom)}).y; }
    // What the screen shows where nothing is drawn (the letterbox or pillarbox bars).
    Color backgroundColor() const { return background_; }
    void backgroundColor(Color c) { background_ = c; }

    // Screen pixels have y down from the top-left; world has y up from the centre.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

private:
    void Fit();

    int width_ = 1080, height_ = 1920;
    ScreenInsets safe_;
    float scale_ = 100.0f;
    Vector2 centre_{540, 960};
    Color background_{0.1f, 0.1f, 0.15f, 1};
};
