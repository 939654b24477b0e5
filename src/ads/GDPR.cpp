// The consent popup's buttons, bound to the ads service's answers.
#include "ads/GDPR.h"

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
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
    if (ShowPP) {
        ShowPP->onClick.RemoveAllListeners();
        ShowPP->onClick.AddListener([this] {
            AudioManager::PlaySound(AudioClipType::AC_BUTTON);
            AdManager* ads = AdManager::Instance;
            if (!ads) return;
            // Without the publisher's page the game shows its own short policy.
            if (!ads->HasPrivacyPolicy() && ownPolicy)
                ownPolicy->SetActive(true);
            else
                ads->OnUserClickPrivacyPolicy();
        });
    }
    Bind(Accept, &AdManager::OnUserClickAccept);
    Bind(Cancle, &AdManager::OnUserClickCancel);
}
