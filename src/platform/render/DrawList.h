// The backend-neutral list of what to draw in one frame, in world units of the camera.
// Renderers (world and UI) add items; the backend sorts and draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"

enum class TextAlign { Left, Center, Right };

// Items inside a mask draw only where a mask shape of the same frame covers them.
enum class MaskInteraction { None, VisibleInsideMask };

struct DrawItem {
    enum class Kind { Sprite, Line, Text, Mask } kind = Kind::Sprite;
    // Layers: 0 is the world; UI canvases come above it (their layer is 1000 + canvas order).
    int layer = 0;
    int sortingOrder = 0;
    uint64_t sequence = 0;  // creation order of the renderer; breaks ties
    Affine transform;       // the renderer's local space → world units
    Color color;
    MaskInteraction mask = MaskInteraction::None;
    // When set, the item shows only inside this box of world units (a scrolled view).
    bool clipped = false;
    Vector2 clipMin, clipMax;
    // Drawn beyond the portrait picture too, up to the screen's edges (a full-screen layer,
    // the banner at the foot of a tall screen); everything else shows only inside it.
    bool bleed = false;

    // Sprite and Mask: the sprite over a local rectangle of `size` centred on the origin.
    Sprite sprite;
    Vector2 size{1, 1};
    float fillAmount = 1.0f;  // horizontal fill from the left, 0..1

    // Line: a polyline in world units with round joins and caps; widths and colours vary
    // linearly from start to end.
    std::vector<Vector3> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color endColor;

    // Text: one or more lines laid out in a box of `size` (local units) centred on the origin.
    std::string text;
    float fontSize = 0.4f;  // world units
    TextAlign align = TextAlign::Center;
    bool bold = false;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// A hash of everything that decides how the item looks (to find what changed between frames).
uint64_t Fingerprint(const DrawItem& item);

struct DrawList {
    Color clearColor{0.1f, 0.1f, 0.15f, 1};
    std::string textLanguage;  // BCP 47, of every text item
    std::vector<DrawItem> items;
    // By layer, then sorting order, then creation.
    void Sort();
    // Two lists are equal when they draw the same; sorting's scratch space does not count.
    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a.clearColor == b.clearColor && a.textLanguage == b.textLanguage && a.items == b.items;
    }

private:
    // Items are large: sorting orders these small keys and then moves each item once. Both
    // are kept, so a list reused from frame to frame sorts without allocating.
    struct SortKey {
        int layer, sortingOrder;
        uint64_t sequence;
        size_t index;
    };
    std::vector<SortKey> keys_;
    std::vector<DrawItem> sorted_;
};
