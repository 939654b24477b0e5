// The ads the player meets once consent is given: the banner replaced on each scene load, the
// interstitial of every third level build (through the board), the rewarded video of the hint
// button and the shop, the toast when none is ready, asking again, and scene loads by index.
#include "AdsGameFixture.h"

#include <functional>

#include "board/GameControl.h"
#include "platform/android/ToastQueue.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Text.h"
#include "flow/KeyboardFocus.h"
#include "platform/ui/Button.h"
#include "scenes/AdOverlays.h"

namespace {

// The expected wording is written out here, so a changed text in the game fails the toast test
// instead of changing both sides of the comparison together.
constexpr const char* kNotReady = "Reward based video ad is not ready yet";

class AdsPlayTest : public AdsGameTest {
protected:
    // Plays level 2 of Normal mode (level 1 runs a tutorial, which locks the bar's buttons):
    // the fade into play, the card's slide and the first build of its segments.
    void PlayLevel() {
        // Mode and level are set before the switch to Playing, so whatever the switch starts
        // already finds them. The assertions below return only from PlayLevel: after a failed wait
        // the calling test still runs on.
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 2;
        GameManager::gameState(GameState::Playing);
        ASSERT_TRUE(WaitUntilLaidOut());
        ASSERT_NE(Control("RestartLevel"), nullptr);
    }
    // `part` is a pointer to member and picks which overlay object to look at. Without an overlay
    // the answer is false, so an expectation of false also holds when no overlay exists.
    bool OverlayShows(GameObject* AdOverlay::*part) const {
        return AdOverlay::instance && (AdOverlay::instance->*part)->activeInHierarchy();
    }
};

TEST_F(AdsPlayTest, EachSceneLoadReplacesTheBannerAndTheFirstServiceStays) {
    LaunchAnswered();
    AdManager* first = AdManager::Instance;
    int rewards = 0;
    // The action serves as a mark: it is still set at the end only if the reloads neither replaced
    // nor reset the first service.
    first->RewardAction = [&] { ++rewards; };
    ASSERT_TRUE(network.banner().has_value());
    EXPECT_TRUE(OverlayShows(&AdOverlay::banner));

    // Launch was load 1, so the loop starts at 2 and `load` is also the number of banner requests
    // expected so far: 2 after the first reload, 3 after the second.
    for (int load = 2; load <= 3; ++load) {
        engine.LoadScene(1);
        // One frame covers the reload and the new request but not the request's answer. With more
        // frames the new banner could already be there and the check for no banner would fail.
        Frames(1);
        EXPECT_EQ(AdManager::Instance, first);
        EXPECT_EQ(AliveNamed("AdManager"), 1) << "the reloaded scene's copy destroys itself";
        EXPECT_EQ(AliveNamed("AdsCanvas"), 1);
        EXPECT_FALSE(network.banner().has_value()) << "the old banner is destroyed";
        EXPECT_EQ(Requests(AdKind::Banner).size(), size_t(load));
        EXPECT_TRUE(WaitUntil([this] { return network.banner().has_value(); }, 60, "the new banner"));
        EXPECT_TRUE(OverlayShows(&AdOverlay::banner));
    }
    EXPECT_TRUE(first->RewardAction) << "the first service keeps its reward action";
    // The reloads ask for banners but add neither an interstitial request nor an initialisation:
    // both counts still stand at the launch's 1.
    EXPECT_EQ(Requests(AdKind::Interstitial).size(), 1u);
    EXPECT_EQ(network.initializeCalls(), 1);
}

// The builds are counted in the stored "Count". A build that finds it at 2 is the third: it tries
// to show the ad and puts the count back to 0, so builds 3 and 6 show one and builds 1, 2, 4 and 5
// do not.
TEST_F(AdsPlayTest, EveryThirdLevelBuildShowsTheInterstitialAndItsCloseLoadsTheNext) {
    LaunchAnswered();
    PlayLevel();  // build 1
    EXPECT_EQ(Card(), HouseAds::Card::None);
    Press("RestartLevel");  // build 2
    Frames(2);
    EXPECT_EQ(Card(), HouseAds::Card::None);
    for (int round = 1; round <= 2; ++round) {
        Press("RestartLevel");  // builds 3 and 6
        ASSERT_EQ(Card(), HouseAds::Card::Interstitial) << "round " << round;
        Frames(1);
        EXPECT_TRUE(OverlayShows(&AdOverlay::fullScreen));

        Press("CloseAd");
        EXPECT_EQ(Card(), HouseAds::Card::None);
        EXPECT_FALSE(OverlayShows(&AdOverlay::fullScreen));
        Frames(2);
        // One request came from the launch and each close adds one: 2 after round 1, 3 after round
        // 2.
        EXPECT_EQ(Requests(AdKind::Interstitial).size(), size_t(round + 1));
        // The next ad must have loaded before the sixth build, since a build that finds none ready
        // skips its turn.
        EXPECT_TRUE(WaitUntil([] { return AdManager::Instance->AdInterstitial->IsLoaded(); }, 60, "the next interstitial"));
        // Two plain builds bring the count back to 2, so the press that opens round 2 is the third
        // again. After round 2 nothing follows that would need them.
        if (round == 1) {
            Press("RestartLevel");  // builds 4 and 5
            Press("RestartLevel");
            Frames(2);
            EXPECT_EQ(Card(), HouseAds::Card::None);
        }
    }
}

// A segment of the board under the ad.
struct PressCounter : Component {
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

TEST_F(AdsPlayTest, AFullScreenAdTakesEveryTouchUntilItIsClosed) {
    LaunchAnswered();
    GameObject* segment = engine.CreateObject("Segment");
    segment->AddComponent<EdgeCollider2D>()->points = {{4, 2}, {5, 2}};  // beside the card
    // The radius gives the bare line a thickness of 0.5 to each side, so a tap at (4.5, 2) lands
    // in its middle.
    segment->GetComponent<EdgeCollider2D>()->edgeRadius = 0.5f;
    auto* counter = segment->AddComponent<PressCounter>();
    Frames(1);

    PlayLevel();
    // Read after PlayLevel, whose own build has already changed the count.
    const int count = engine.prefs().GetInt("Count", 0);
    AdManager::Instance->ShowInterstitialAd();
    Frames(1);
    PointerInjection::Tap(engine, {4.5f, 2});
    EXPECT_EQ(counter->presses, 0);
    Press("RestartLevel");  // the board's button under the ad
    // A restart that got through would have built the level and moved the count on, so an equal
    // count shows that the button was not reached.
    EXPECT_EQ(engine.prefs().GetInt("Count", 0), count);
    EXPECT_EQ(Card(), HouseAds::Card::Interstitial);
    Press("CloseAd");
    // The same tap as before now counts. This shows that the point does hit the segment, and that
    // the ad was what kept the first tap from it.
    PointerInjection::Tap(engine, {4.5f, 2});
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(AdsPlayTest, AnInterstitialNotYetLoadedIsSkippedWithoutARequest) {
    // Set before the launch, so that the first loads already come back empty. LaunchAnswered still
    // succeeds, because it waits for the requests and the time of an answer, not for a loaded ad.
    network.simulation().fillRate = 0;
    LaunchAnswered();
    engine.prefs().SetInt("Count", 2);
    PlayLevel();  // the third build, with no interstitial loaded
    // The count starts over although no ad was shown: the turn is lost, not put off to the next
    // build.
    EXPECT_EQ(engine.prefs().GetInt("Count", -1), 0);
    EXPECT_EQ(Card(), HouseAds::Card::None);
    // The one request is the launch's. An interstitial that is not ready also gives no toast,
    // unlike a rewarded video.
    EXPECT_EQ(Requests(AdKind::Interstitial).size(), 1u);
    EXPECT_TRUE(activity.toasts().empty());
}

class RewardTest : public AdsPlayTest {
protected:
    // The shown rewarded video runs to its end: one hint more, saved; then the player closes it.
    void WatchToTheEndAndClose(int hintsBefore) {
        // Callers must have the video up already, with the launch's rewarded request as the only
        // one so far; the count of 2 below depends on that.
        ASSERT_EQ(Card(), HouseAds::Card::Rewarded);
        EXPECT_FALSE(AdManager::Instance->IsRewardAdLoaded()) << "a shown ad is used up";
        const int countdown = FramesIn(network.simulation().rewardedSeconds);
        // The first check comes about 20 frames before the end, and the 30 frames after it go
        // about 10 past the end. The margins absorb the few frames that callers ran after the
        // video started.
        Frames(countdown - 20);
        EXPECT_EQ(GameManager::dataSave.hintCount, hintsBefore) << "no reward before the countdown ends";
        Frames(30);
        EXPECT_EQ(GameManager::dataSave.hintCount, hintsBefore + 1);
        const std::string saved = "\"hintCount\":" + std::to_string(hintsBefore + 1);
        // The reward must be in the stored save and not just in memory: with hintsBefore 0, the
        // text under "Data" has to contain "hintCount":1.
        EXPECT_NE(engine.prefs().GetString("Data").find(saved), std::string::npos);
        // The action is cleared once it has run, which is why the stray reward sent below finds
        // nothing to run and the count stays at one more.
        EXPECT_FALSE(AdManager::Instance->RewardAction);

        Press("CloseAd");
        Frames(2);
        EXPECT_EQ(Requests(AdKind::Rewarded).size(), 2u);
        AdManager::Instance->HandleOnRewardedAdWatched({});  // a stray second reward
        EXPECT_TRUE(WaitUntil([] { return AdManager::Instance->IsRewardAdLoaded(); }, 60, "the next video"));
        EXPECT_EQ(GameManager::dataSave.hintCount, hintsBefore + 1);
    }
};

TEST_F(RewardTest, TheHintButtonWithoutHintsOrCoinsPlaysAVideoForOneHint) {
    LaunchAnswered();
    PlayLevel();
    // With a hint left the button would have one to spend, and with coins there would be something
    // to pay with; both are set to zero so that the video is the way left.
    GameManager::dataSave.hintCount = 0;
    GameManager::dataSave.coinCount = 0;
    Press("Hint");
    Frames(1);
    WatchToTheEndAndClose(0);
    EXPECT_EQ(GameControl::instance->tHintCount->text, "1");
}

// The shop's video button, as it uses the service: test, set the action, show.
TEST_F(RewardTest, TheShopsVideoAddsOneHintAndGoesBackToPlay) {
    LaunchAnswered();
    const int hints = GameManager::dataSave.hintCount;
    AdManager& ads = *AdManager::Instance;
    ASSERT_TRUE(ads.IsRewardAdLoaded());
    // The action has to be set before the video is shown, as it runs when the countdown ends. It
    // saves the game itself, and WatchToTheEndAndClose looks for the new count in that save.
    ads.RewardAction = [] {
        GameManager::dataSave.hintCount += 1;
        GameManager::gameState(GameState::Playing);
        GameManager::SaveData();
    };
    ads.ShowRewardAd();
    Frames(1);
    WatchToTheEndAndClose(hints);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
}

TEST_F(AdsPlayTest, ARewardedVideoClosedEarlyEarnsNothingAndKeepsTheAction) {
    LaunchAnswered();
    const int hints = GameManager::dataSave.hintCount;
    AdManager& ads = *AdManager::Instance;
    ads.RewardAction = [] { GameManager::dataSave.hintCount += 1; };
    ads.ShowRewardAd();
    const int countdown = FramesIn(network.simulation().rewardedSeconds);
    Frames(countdown / 3);
    Press("CloseAd");
    // Together with the third already watched this is four thirds of the countdown, so a countdown
    // that ran on after the close would have paid out by now.
    Frames(countdown);  // past the countdown's end
    EXPECT_EQ(GameManager::dataSave.hintCount, hints);
    // The action is cleared by a reward, not by a close, so it is still there for the next video.
    // The early close asks for that video all the same, which makes two requests.
    EXPECT_TRUE(ads.RewardAction);
    EXPECT_EQ(Requests(AdKind::Rewarded).size(), 2u);
}

TEST_F(AdsPlayTest, NoVideoReadyShowsTheShortToastAndRequestsOne) {
    network.simulation().fillRate = 0;
    LaunchAnswered();
    AdManager& ads = *AdManager::Instance;
    EXPECT_FALSE(ads.IsRewardAdLoaded());
    ads.ShowRewardAd();
    // No frame has run since the call, so the second request is made inside ShowRewardAd itself.
    EXPECT_EQ(Requests(AdKind::Rewarded).size(), 2u);
    // The toast is posted to the activity's UI thread and is listed only after that has run, hence
    // the frame.
    Frames(1);
    ASSERT_EQ(ToastTexts(), std::vector<std::string>{kNotReady});
    EXPECT_EQ(activity.toasts().front().duration, android::Toast::LENGTH_SHORT);
    EXPECT_EQ(ads.toast.text(), kNotReady);
    ASSERT_TRUE(OverlayShows(&AdOverlay::toast));
    EXPECT_EQ(AdOverlay::instance->toastText->text, kNotReady);
    EXPECT_EQ(Card(), HouseAds::Card::None);

    Frames(FramesIn(android::ToastQueue::kShortSeconds) + 5);
    EXPECT_TRUE(activity.toasts().empty());
    EXPECT_FALSE(OverlayShows(&AdOverlay::toast));
}

TEST_F(AdsPlayTest, WithRewardedAdsSwitchedOffNothingHappensNotEvenTheToast) {
    engine.prefs().SetInt("ads.rewardedAdEnabled", 0);
    LaunchAnswered();
    AdManager& ads = *AdManager::Instance;
    // The two questions differ: the first still says yes because the video was requested and
    // loaded at launch, while the second also heeds the switch. The switch holds back the showing,
    // not the loading.
    EXPECT_TRUE(ads.IsCanShowRewardAD());
    EXPECT_FALSE(ads.IsRewardAdLoaded());
    ads.ShowRewardAd();
    Frames(5);
    EXPECT_EQ(Card(), HouseAds::Card::None);
    EXPECT_TRUE(activity.toasts().empty());
    EXPECT_EQ(Requests(AdKind::Rewarded).size(), 1u);
}

TEST_F(AdsPlayTest, ClickADAsksAtOnceAndTheAnswerInitialisesAdsAnew) {
    LaunchAnswered(0);
    AdManager& ads = *AdManager::Instance;
    // The checks that follow run before any frame, so ClickAD itself must drop the answer, the
    // banner and the interstitial and set _firstInit again; only the popup needs a frame.
    // Consent() gives -1 when no answer is stored.
    ads.ClickAD();
    EXPECT_EQ(Consent(), -1);
    EXPECT_FALSE(network.banner().has_value());
    EXPECT_EQ(ads.AdInterstitial, nullptr);
    EXPECT_TRUE(ads._firstInit);
    Frames(1);
    EXPECT_TRUE(PopupUp());
    EXPECT_EQ(TimeScale(), 0);

    // The network is already initialised and has earlier requests, so the wait must count from
    // here; otherwise it would be satisfied by the launch's three.
    const size_t before = network.requests().size();
    Press("Cancle");
    ASSERT_TRUE(WaitUntilAdsAnswered(before));
    EXPECT_EQ(network.initializeCalls(), 2);
    ASSERT_EQ(network.requests().size(), before + 3);
    for (size_t i = before; i < network.requests().size(); ++i)
        EXPECT_EQ(network.requests()[i].request.Extra("npa"), std::optional<std::string>("1"));
    EXPECT_TRUE(network.banner().has_value());
    EXPECT_FALSE(ads._firstInit);
}

TEST_F(AdsPlayTest, AdsButtonPressedReloadsAndAsksWithoutInitialisingAgain) {
    LaunchAnswered(1);
    GameObject* oldManagers = engine.FindObject("Managers");
    // The reference is tied to this object's life and turns false once it is destroyed. A plain
    // pointer could not tell the old object from one in the reloaded scene.
    Ref<GameObject> oldScene(oldManagers, oldManagers->life());
    AdManager::Instance->AdsButtonPressed();
    EXPECT_EQ(Consent(), -1);
    Frames(2);
    EXPECT_FALSE(oldScene) << "the main scene was loaded again";
    EXPECT_TRUE(PopupUp());
    EXPECT_EQ(TimeScale(), 0);

    const size_t before = network.requests().size();
    Press("Accept");
    // A full round trip is run because the check is for something that must not happen: a request
    // made by the answer would have shown up by then.
    Frames(NetworkRoundTrip());
    EXPECT_EQ(Consent(), 0);
    EXPECT_EQ(network.initializeCalls(), 1);
    // The earlier answer here was 1. WithdrawTest starts from 0 with the same button, and there
    // the new answer brings three requests.
    EXPECT_EQ(network.requests().size(), before) << "the answer does not initialise ads again";

    // The new answer first travels with the next scene load, whose single banner request carries
    // "0" in place of the earlier "1".
    engine.LoadScene(1);
    Frames(2);
    ASSERT_EQ(network.requests().size(), before + 1);
    EXPECT_EQ(network.requests().back().kind, AdKind::Banner);
    EXPECT_EQ(network.requests().back().request.Extra("npa"), std::optional<std::string>("0"));
}

TEST_F(AdsPlayTest, LoadLevelRefusesAnIndexOutsideTheBuild) {
    LaunchAnswered();
    GameObject* managers = engine.FindObject("Managers");
    Ref<GameObject> scene(managers, managers->life());
    // The nearest invalid index on each side: the fixture registers scenes 0 and 1, so
    // sceneCount() is 2 and the valid range ends at 1.
    for (int index : {-1, engine.sceneCount()}) {
        AdManager::LoadLevel(index);
        Frames(2);
        EXPECT_TRUE(scene) << index;
        EXPECT_TRUE(log.Contains("LEVELLOADER LoadLevel Error: invalid scene specified")) << index;
    }
    // The lowest valid index does load: the old scene's object dies and Splash appears, so the
    // refusals above were due to the index.
    AdManager::LoadLevel(0);
    Frames(2);
    EXPECT_FALSE(scene);
    EXPECT_NE(engine.FindObject("Splash"), nullptr);
}

}  // namespace

namespace {

// Taking back the permission for personalised ads, from the menu's Ad choices (which loads the
// scene anew) and from the pause popup's: the ads loaded with it go at once, none is asked for
// while the question is up, and the answer asks for each kind again with what it says.
class WithdrawTest : public AdsPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WithdrawTest, AdsLoadedWithConsentGoAtOnceAndTheAnswerRequestsThemAgain) {
    const std::string control = GetParam();
    LaunchAnswered(0);
    AdManager& ads = *AdManager::Instance;
    ASSERT_TRUE(network.banner().has_value());
    ASSERT_TRUE(ads.IsRewardAdLoaded());
    ASSERT_TRUE(ads.AdInterstitial && ads.AdInterstitial->IsLoaded());
    // ClickAD sits on the pause popup, which needs a level in play and Escape. The other button is
    // on the menu that is up after launch.
    if (control == "ClickAD") {
        PlayLevel();
        PressKey(Key::Escape);
    }
    ASSERT_TRUE(WaitForPopup(control == "ClickAD" ? PopupName::Pause : PopupName::Menu));
    Press(control);
    EXPECT_FALSE(network.banner().has_value()) << "the banner";
    // IsCanShowRewardAD looks at the video without the on/off switch, so a false here means that
    // the ad itself is gone.
    EXPECT_FALSE(ads.IsCanShowRewardAD()) << "the rewarded video";
    EXPECT_FALSE(ads.AdInterstitial && ads.AdInterstitial->IsLoaded()) << "the interstitial";
    // Taken right after the press. From here the count must stand still until the answer, then
    // grow by three.
    const size_t withdrawn = network.requests().size();
    Frames(NetworkRoundTrip());
    ASSERT_TRUE(PopupUp());
    EXPECT_EQ(network.requests().size(), withdrawn) << "nothing is asked for without an answer";

    Press("Cancle");
    ASSERT_TRUE(WaitUntilAdsAnswered(withdrawn));
    std::vector<AdKind> asked;
    for (size_t i = withdrawn; i < network.requests().size(); ++i) {
        asked.push_back(network.requests()[i].kind);
        EXPECT_EQ(network.requests()[i].request.Extra("npa"), std::optional<std::string>("1"));
    }
    // Three requests could also be two of one kind and none of another, so each kind is counted by
    // itself.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_EQ(std::count(asked.begin(), asked.end(), kind), 1) << int(kind);
    EXPECT_TRUE(network.banner().has_value());
    EXPECT_TRUE(ads.IsRewardAdLoaded());
}

// Each value is both the handler tag to press and the test's name, so it may hold only characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(AdChoices, WithdrawTest, ::testing::Values("AdsButtonPressed", "ClickAD"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(AdsPlayTest, AskedAgainWhileAdsStartNothingIsRequestedUntilTheAnswer) {
    engine.prefs().SetInt("npa", 0);
    Launch();
    Frames(1);  // the ads are still starting
    // The answer is withdrawn between the network's start and its completion. The start may finish
    // during the frames below, but it must not go on to request ads with the old answer.
    AdManager::Instance->ClickAD();
    Frames(NetworkRoundTrip());
    EXPECT_TRUE(network.requests().empty());
    Press("Cancle");
    ASSERT_TRUE(WaitUntilAdsAnswered());
    // Exactly three: the interrupted start must not add a set of its own to the one that the
    // answer asks for, and none may carry the old 0.
    ASSERT_EQ(network.requests().size(), 3u);
    for (const RecordedRequest& r : network.requests()) EXPECT_EQ(r.request.Extra("npa"), std::optional<std::string>("1"));
}

}  // namespace

namespace {

// The hint shop and its video by keyboard alone: C opens the shop from a level in play, the
// focus ring reaches the video button, and a second press of the key that started a video
// (the ring now on the video's own controls) cannot close it before it has earned its hint.
class KeyboardRewardTest : public AdsPlayTest {
protected:
    // Tabs round the controls until the ring is on the one bound to `handler`.
    void FocusOn(const std::string& handler) {
        const Button* wanted = Control(handler)->GetComponent<Button>();
        const auto* focus = engine.FindObject("FocusCanvas")->GetComponent<KeyboardFocus>();
        // Tab is pressed at most eight times, and not at all if the ring is already there. A
        // control out of reach ends in the failed assertion, not in an endless loop.
        for (int i = 0; i < 8 && focus->focused() != wanted; ++i) PressKey(Key::Tab);
        ASSERT_EQ(focus->focused(), wanted) << handler;
    }
};

TEST_F(KeyboardRewardTest, TheShopOpensByKeyAndNoSecondPressForfeitsTheVideosHint) {
    struct Way {
        const char* name;
        Key key;
        bool throughShop;
    };
    const Way ways[] = {{"the shop's video by Return", Key::Return, true},
                        {"the shop's video by Space", Key::Space, true},
                        {"the hint key without hints or coins", Key::H, false}};
    LaunchAnswered();
    PlayLevel();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // No hints and no coins make the H key play a video, and they let every round recognise
        // its reward as a hint count of exactly 1.
        GameManager::dataSave.hintCount = 0;
        GameManager::dataSave.coinCount = 0;
        ASSERT_TRUE(WaitUntilInPlay());
        // The round before used up its video, so the next one has to finish loading before the key
        // can start it.
        ASSERT_TRUE(WaitUntil([] { return AdManager::Instance->IsRewardAdLoaded(); }, 60, "a video"));
        if (way.throughShop) {
            PressKey(Key::C);
            ASSERT_TRUE(WaitForState(GameState::Shopping, 10));
            ASSERT_TRUE(WaitForPopup(PopupName::Shop));
            FocusOn("ShowVideo");
        }
        PressKey(way.key);
        Frames(2);
        ASSERT_EQ(Card(), HouseAds::Card::Rewarded);
        // The same key is pressed three more times while the countdown runs. If the ring stood on
        // a working close button, Return or Space would end the video here without its hint.
        for (int i = 0; i < 3; ++i) {
            PressKey(way.key);
            Frames(3);
        }
        EXPECT_EQ(Card(), HouseAds::Card::Rewarded) << "still showing";
        // The limit is the whole countdown plus 10 frames, though part of it has already passed
        // during the presses above.
        EXPECT_TRUE(WaitUntil([] { return GameManager::dataSave.hintCount == 1; },
                              FramesIn(network.simulation().rewardedSeconds) + 10, "the video's hint"));
        // Once earned, the keys close it.
        PressKey(Key::Tab);
        FocusOn("CloseAd");
        // Return closes the video in every round, whichever key started it, and play must be back
        // afterwards even when the shop was open.
        PressKey(Key::Return);
        Frames(2);
        EXPECT_EQ(Card(), HouseAds::Card::None);
        EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    }
}

}  // namespace
