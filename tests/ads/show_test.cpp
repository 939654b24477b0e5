// Full-screen ads: the interstitial card and its close, the rewarded card and its countdown,
// and the events, all raised on the main thread in the order they happened.
#include "AdsFixture.h"

namespace {
// Records the events of a full-screen ad, and the thread each came on.
struct Recorder {
    std::vector<std::string> events;
    bool allOnMain = true;
    std::thread::id main = std::this_thread::get_id();

    void Note(std::string e) {
        events.push_back(std::move(e));
        allOnMain = allOnMain && std::this_thread::get_id() == main;
    }
    void Watch(FullScreenAd& ad) {
        ad.OnAdLoaded += [this](const AdEventArgs&) { Note("loaded"); };
        ad.OnAdOpening += [this](const AdEventArgs&) { Note("opening"); };
        ad.OnAdClosed += [this](const AdEventArgs&) { Note("closed"); };
    }
    void Watch(RewardedAd& ad) {
        Watch(static_cast<FullScreenAd&>(ad));
        ad.OnUserEarnedReward += [this](const Reward& r) {
            Note("reward " + r.type + " " + std::to_string(int(r.amount)));
        };
    }
};

// A rewarded ad, watched from the start, loaded and shown.
class ShownRewardedAd : public AdsTest {
protected:
    ShownRewardedAd() {
        rec.Watch(ad);
        ad.LoadAd(Request());
        Frames(4);
        ad.Show();
    }

    RewardedAd ad{"unit-r"};
    Recorder rec;
};
}  // namespace

TEST_F(AdsTest, InterstitialLoadsShowsAndClosesWithEventsOnTheMainThread) {
    InterstitialAd ad("unit-i");
    Recorder rec;
    rec.Watch(ad);
    ad.LoadAd(Request());
    Frames(4);
    ASSERT_TRUE(ad.IsLoaded());

    ad.Show();
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::Interstitial);
    EXPECT_FALSE(ad.IsLoaded());  // one show per load
    Frames(1);
    network.Close();
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::None);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening"}));
    Frames(1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_TRUE(rec.allOnMain);

    ad.Show();  // not loaded again: nothing comes up
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::None);
}

TEST_F(AdsTest, ClosedHandlerMayReplaceTheAdItWasCalledFor) {
    // The game destroys the closed interstitial and requests the next one from the handler.
    std::unique_ptr<InterstitialAd> ad;
    int closes = 0;
    std::function<void()> request = [&] {
        ad = std::make_unique<InterstitialAd>("unit-i");
        ad->OnAdClosed += [&](const AdEventArgs&) {
            ++closes;
            ad->Destroy();
            request();
        };
        ad->LoadAd(Request());
    };
    request();
    Frames(4);
    ad->Show();
    network.Close();
    Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(network.requests().size(), 2u);
    Frames(4);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(ShownRewardedAd, RewardIsEarnedOnceAtTheEndOfTheCountdown) {
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::Rewarded);
    EXPECT_FLOAT_EQ(network.fullScreen().countdown, 1.0f);

    Frames(30);
    EXPECT_NEAR(network.fullScreen().countdown, 0.5f, 1e-4);
    // Game time stopped (the consent popup) does not stop the ad's own clock.
    engine.time().timeScale(0);
    Frames(30);
    EXPECT_TRUE(network.fullScreen().rewardEarned);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening"}));
    Frames(1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward Reward 1"}));

    Frames(60);  // the card waits for its close control
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::Rewarded);
    network.Close();
    Frames(2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward Reward 1", "closed"}));
    EXPECT_TRUE(rec.allOnMain);
}

TEST_F(ShownRewardedAd, RewardedClosedEarlyEarnsNothing) {
    Frames(59);
    network.Close();
    Frames(120);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(ShownRewardedAd, RewardAndCloseInTheSameFrameArriveInThatOrder) {
    Frames(60);  // the countdown ran out in this frame's tick
    network.Close();
    Frames(1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward Reward 1", "closed"}));
}

TEST_F(AdsTest, OnlyOneFullScreenAdShowsAtATime) {
    InterstitialAd interstitial("unit-i");
    RewardedAd rewarded("unit-r");
    interstitial.LoadAd(Request());
    rewarded.LoadAd(Request());
    Frames(4);
    interstitial.Show();
    rewarded.Show();
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::Interstitial);
    EXPECT_TRUE(rewarded.IsLoaded());  // still there for later
    EXPECT_TRUE(log.Contains("ads: a full-screen ad is already showing; Show ignored"));

    // Destroying the ad that is up takes its card down, and no event follows.
    Recorder rec;
    rec.Watch(interstitial);
    interstitial.Destroy();
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::None);
    Frames(2);
    EXPECT_TRUE(rec.events.empty());
}
