#include "looks/BackgroundControl.h"

#include "data/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

BackgroundControl* BackgroundControl::instance = nullptr;

namespace {
constexpr const char* kFadeId = "BackgroundFade";
}  // namespace

void BackgroundControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BackgroundControl::ChangeBackground(bool isBlur, float time) {
    if (!iBackground || !iBackgroundBlur) return;
    const auto m = size_t(gameData.currentGameMode);
    if (m < listBackground.size()) iBackground->sprite = listBackground[m];
    if (m < listBlurBackground.size()) iBackgroundBlur->sprite = listBlurBackground[m];
    if (m < listTopColor.size()) {
        iBackground->color = listTopColor[m].WithAlpha(iBackground->color.a);
        iBackgroundBlur->color = listTopColor[m].WithAlpha(iBackgroundBlur->color.a);
    }
    isShowingBlurBackground = isBlur;

    // A new fade replaces one still running; otherwise the older one's completion would
    // disable the picture the newer one just brought in, leaving no background at all.
    Tween::Kill(kFadeId);
    Image* upper = iBackground;
    Image* lower = iBackgroundBlur;
    auto alpha = [upper] { return upper->color.a; };
    auto setAlpha = [upper](float a) { upper->color.a = a; };
    // Only the upper picture fades: out to reveal the blurred one, in to cover it.
    if (isBlur) {
        lower->enabled(true);
        Tween::To(upper->gameObject(), alpha, setAlpha, 0.0f, time).Id(kFadeId).OnComplete([upper] {
            upper->enabled(false);
        });
    } else {
        upper->enabled(true);
        Tween::To(upper->gameObject(), alpha, setAlpha, 1.0f, time).Id(kFadeId).OnComplete([lower] {
            lower->enabled(false);
        });
    }
}
