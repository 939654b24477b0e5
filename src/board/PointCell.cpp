// The dot's show/hide, its main-type drawing order and its tweened effects. Every tween uses
// the default quadratic ease-out; overlapping effects run side by side.
#include "board/PointCell.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

void PointCell::isEnablePoint(bool value) {
    _isEnablePoint = value;
    if (value) {
        OnPointEnableEffect();
        // The disc is switched on once the instant fade lands. A hide in the same frame wins:
        // the dot stays hidden instead of coming back at the next tween update.
        Tween::Fade(point, 0, 0).OnComplete([this] {
            if (_isEnablePoint) point->enabled(true);
        });
    } else {
        point->enabled(false);
        mask->enabled(false);
    }
}

void PointCell::OnPointEnableEffect() {
    if (isEnablingEffect) return;
    isMainType(true);
    isEnablingEffect = true;
    Tween::Fade(point, 0, 0).OnComplete([this] {
        Tween::Fade(point, 1, kPopFadeTime).OnComplete([this] { isEnablingEffect = false; });
    });
    point->transform().localScale({3, 3, 3});
    Tween::Scale(point->gameObject(), Vector3::one(), kPopShrinkTime);
}

void PointCell::isMainType(bool value) {
    _isMainType = value;
    point->sortingOrder(value ? kOrderMainType : kOrderOtherType);
    point->transform().position(transform().position());
}

void PointCell::SetColor(Color col) {
    color = col;
    point->color(col);
    ring->color(col);
}

void PointCell::ScaleRingIn() {
    ring->transform().localScale({2, 2, 2});
    Tween::Scale(ring->gameObject(), Vector3::one(), 0.2f);
    Tween::Fade(ring, 0, 0).OnComplete([this] {
        ring->enabled(true);
        Tween::Fade(ring, 1, 0.2f);
    });
}

void PointCell::ScaleRingZero() {
    ring->enabled(true);
    ring->transform().localScale(Vector3::one());
    Tween::Scale(ring->gameObject(), Vector3::zero(), 1);
}

void PointCell::ScaleRingOut() {
    ring->enabled(true);
    ring->transform().localScale(Vector3::one());
    Tween::Scale(ring->gameObject(), {2, 2, 2}, 0.2f);
    Tween::Fade(ring, 1, 0).OnComplete([this] {
        Tween::Fade(ring, 0, 0.2f).OnComplete([this] { ring->enabled(false); });
    });
}
