// The running tweens. (Filled in by the tween library.)
#pragma once

class TweenSystem {
public:
    void Update(float) {}
};
