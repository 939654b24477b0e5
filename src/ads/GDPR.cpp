#include "ads/GDPR.h"

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "platform/ui/Button.h"

namespace {
// Each button plays the button sound first, then gives its answer; exactly one action each.
void Bind(Button* button, void (AdManager::*answer)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([answer] {
        AudioManager::PlaySound(AudioClipType::AC_BUTTON);
        if (AdManager::Instance) (AdManager::Instance->*answer)();
    });
}
}  // namespace

void GDPR::Start() {
    Bind(ShowPP, &AdManager::OnUserClickPrivacyPolicy);
    Bind(Accept, &AdManager::OnUserClickAccept);
    Bind(Cancle, &AdManager::OnUserClickCancel);
}
