// The game reaches the Android activity only through its service interface: with a stand-in
// activity (as another platform would give) in place of the desktop one, the toast of a
// rewarded ad that is not ready goes through the stand-in's UI thread to its toasts, and the
// overlay shows what the stand-in lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/ActivityService.h"
#include "platform/android/Toast.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Text.h"
#include "scenes/AdOverlays.h"
#include "support/GameFixture.h"
#include "support/QuickAds.h"

namespace {

class StandInToasts final : public android::ToastService {
public:
    uint64_t NewId() override { return ++lastId_; }
    void Enqueue(uint64_t id, std::string text, int duration) override { shown.push_back({id, std::move(text), duration, 1}); }
    void Cancel(uint64_t id) override {
        std::erase_if(shown, [id](const android::ToastEntry& t) { return t.id == id; });
    }
    std::vector<android::ToastEntry> shown;

private:
    uint64_t lastId_ = 0;
};

class StandInActivity final : public android::ActivityService {
public:
    StandInActivity() { current_ = this; }
    ~StandInActivity() override { current_ = nullptr; }
    StandInActivity(const StandInActivity&) = delete;
    StandInActivity& operator=(const StandInActivity&) = delete;

    android::Context getApplicationContext() const override { return android::Context(toastService); }
    void runOnUiThread(std::function<void()> runnable) override { posted.push_back(std::move(runnable)); }
    bool OpenWebPage(const std::string&) const override { return false; }
    std::vector<android::ToastEntry> toasts() const override { return toastService->shown; }

    // Runs what was posted so far, as this platform's UI thread would.
    void RunUiThread() {
        for (auto& runnable : std::exchange(posted, {})) runnable();
    }

    std::shared_ptr<StandInToasts> toastService = std::make_shared<StandInToasts>();
    std::vector<std::function<void()>> posted;
};

class ActivitySeamTest : public GameFixture {
protected:
    ActivitySeamTest() {
        engine.RegisterScene(0, "Splash", [](Engine& e) { e.CreateObject("Splash"); });
        engine.RegisterScene(1, "Main", BuildMainScene);
    }

    StandInActivity activity;  // before the scene: the ads service reads it at its creation
    AdNetwork network{engine, QuickAds()};
};

TEST_F(ActivitySeamTest, AToastGoesThroughTheActivityThePlayerClassHandsOut) {
    network.simulation().fillRate = 0;
    engine.prefs().SetInt(AdManager::kConsentKey, 0);
    engine.Boot(1);
    Frames(20);
    AdManager& ads = *AdManager::Instance;
    ASSERT_EQ(ads.currentActivity, &activity);

    ads.ShowRewardAd();
    ASSERT_EQ(activity.posted.size(), 1u);  // made on the UI thread, not at once
    EXPECT_TRUE(activity.toasts().empty());
    activity.RunUiThread();
    ASSERT_EQ(activity.toasts().size(), 1u);
    EXPECT_EQ(activity.toasts().front().text, AdManager::kRewardNotReady);
    EXPECT_EQ(activity.toasts().front().duration, android::Toast::LENGTH_SHORT);
    EXPECT_EQ(ads.toast.text(), AdManager::kRewardNotReady);

    Frames(1);
    ASSERT_NE(AdOverlay::instance, nullptr);
    EXPECT_TRUE(AdOverlay::instance->toast->activeInHierarchy());
    EXPECT_EQ(AdOverlay::instance->toastText->text, AdManager::kRewardNotReady);
}

}  // namespace
