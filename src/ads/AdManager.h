// The ads service: banner, interstitials and rewarded videos. Reached as AdManager::Instance.
#pragma once

#include <functional>

#include "platform/core/Component.h"

class AdManager : public Component {
public:
    static AdManager* Instance;
    // Run once when the player has earned a reward, then cleared.
    std::function<void()> RewardAction;

    void ShowInterstitialAd();
    bool IsRewardAdLoaded() const;
    void ShowRewardAd();

protected:
    void Awake() override;
    void OnDestroy() override;
};
