// A dot of the board: its id, whether it is in use (shown) and an end of the active set, its
// colour, and its pop, ring and fade effects.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SpriteRenderer;
class SpriteMask;

class PointCell : public Component {
public:
    // Sorting orders of the disc.
    static constexpr int kOrderMainType = 11;
    static constexpr int kOrderOtherType = 9;
    static constexpr int kOrderReset = 10;
    static constexpr int kOrderWin = 14;
    // A shown dot pops in: it shrinks from three times its size and fades in, in seconds.
    static constexpr float kPopShrinkTime = 0.5f, kPopFadeTime = 1;

    int id = 0;
    bool _isEnablePoint = false;
    Color color;
    bool _isMainType = false;
    SpriteRenderer* point = nullptr;
    SpriteMask* mask = nullptr;
    SpriteRenderer* ring = nullptr;
    bool isEnablingEffect = false;

    bool isEnablePoint() const { return _isEnablePoint; }
    void isEnablePoint(bool value);
    bool isMainType() const { return _isMainType; }
    void isMainType(bool value);

    void SetColor(Color col);
    // Pick-up: the ring shrinks onto the dot while fading in.
    void ScaleRingIn();
    // Cancel: the ring shrinks away.
    void ScaleRingZero();
    // Success: the ring bursts outward and vanishes.
    void ScaleRingOut();

private:
    void OnPointEnableEffect();
};
