// A sprite: a procedural shape (drawn anti-aliased by the backend) or a named texture,
// laid over the unit square −0.5..0.5 of its renderer's local space.
#pragma once

#include <string>

#include "platform/core/Math.h"

enum class ShapeKind {
    Rect,
    RoundedRect,  // cornerRadius in the same local units as the renderer's size
    Disc,
    Ring,         // thickness as a fraction of the radius
    Bar,          // a rectangle with round ends (segment bodies, progress bars)
    ArrowHead,
    Hand,
    Lock,
    Coin,
    Star,
    Gradient,     // vertical gradient from `color` (top) to `secondColor` (bottom), faded by color.a
    Glow,         // soft radial light fading to transparent (light circles, the win sweep)
    Spotlight,    // the rectangle with a round hole of radius cornerRadius, its edge fading
                  // over `softness` (the tutorial's shade around what matters)
    IconUndo,
    IconRedo,
    IconRestart,
    IconHint,
    IconPause,
    IconPlay,
    IconGear,
    IconSound,
    IconSoundOff,
    IconMusic,
    IconMusicOff,
    IconArrowLeft,
    IconArrowRight,
    IconBack,
    IconClose,
    IconShare,
    IconVideo,
    IconCheck,
    Texture,      // `texture` names an image file under assets/
};

struct Sprite {
    ShapeKind shape = ShapeKind::Rect;
    float cornerRadius = 0.0f;
    float thickness = 0.2f;
    Color secondColor{1, 1, 1, 1};
    std::string texture;
    // Width of a soft edge in local units, centred on the outline (0: a crisp anti-aliased
    // edge). A dark rounded rectangle with a wide soft edge makes a card's shadow.
    float softness = 0.0f;
    // Hand: a rim of `secondColor` this wide (in units of the sprite's square) around it, drawn
    // as the same shape grown, so rim and shape line up at every size (0: no rim).
    float outline = 0.0f;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};
