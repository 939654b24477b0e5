// The screen canvas: its coin and hint counters, which follow the saved record frame by
// frame, the dimming layer under the pause popup and the shop, and the group that the
// fade into play fades.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CanvasGroup;
class Image;
class Text;

class GameCanvas : public Component {
public:
    static GameCanvas* instance;
    Image* blackLayer = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Image* coinGroup = nullptr;
    Image* hintGroup = nullptr;
    Text* tCoinValue = nullptr;
    Text* tHintValue = nullptr;
    int32_t coinTemp = 0;
    int32_t hintTemp = 0;
    Vector3 startCoinGroupPos;
    Vector3 startHintGroupPos;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
