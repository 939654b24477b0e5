// Loads: every request is recorded with its kind and extras; fill and failures follow the
// simulation's settings and its seed; answers meant for dropped or reloaded ads are lost.
#include "AdsFixture.h"

// Checks what a load leaves behind: a recorded request, then a success or failure event, or
// silence if the ad has gone. The tests lean on a load taking four frames, so they look after
// three and again after four. Simulation settings are changed on the running network to force
// failures, and the replay test builds its own engine to compare whole runs.
TEST_F(AdsTest, EveryRequestIsRecordedWithItsKindAndExtras) {
    BannerView banner("unit-b", AdSize::Banner, AdPosition::Bottom);
    InterstitialAd interstitial("unit-i");
    RewardedAd rewarded("unit-r");
    Frames(2);
    banner.LoadAd(Request("1"));
    interstitial.LoadAd(Request("0"));
    // The same extra is added twice and the child-directed tag left out: the later value "0"
    // replaces "1", leaving one extra, and the tag reads as unset rather than false.
    rewarded.LoadAd(AdRequest::Builder().AddExtra("npa", "1").AddExtra("npa", "0").Build());

    const auto& r = network.requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, AdKind::Banner);
    EXPECT_EQ(r[0].adUnitId, "unit-b");
    EXPECT_EQ(r[0].request.childDirected(), std::optional<bool>(false));
    EXPECT_EQ(r[0].request.Extra("npa"), std::optional<std::string>("1"));
    EXPECT_EQ(r[0].frame, 2);
    EXPECT_EQ(r[1].kind, AdKind::Interstitial);
    EXPECT_EQ(r[1].request.Extra("npa"), std::optional<std::string>("0"));
    EXPECT_EQ(r[2].kind, AdKind::Rewarded);
    EXPECT_EQ(r[2].request.childDirected(), std::nullopt);
    EXPECT_EQ(r[2].request.extras().size(), 1u);
    EXPECT_EQ(r[2].request.Extra("npa"), std::optional<std::string>("0"));
}

TEST_F(AdsTest, LoadedEventComesOnTheMainThreadAfterTheLoadFrames) {
    InterstitialAd ad("unit-i");
    int loaded = 0;
    bool onMain = false;
    ad.OnAdLoaded += [&](const AdEventArgs&) {
        ++loaded;
        onMain = OnMainThread();
    };
    ad.LoadAd(Request());
    Frames(3);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(loaded, 0);
    Frames(1);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(onMain);
}

TEST_F(AdsTest, FailedLoadsReportWhy) {
    struct Case {
        const char* name;
        double fillRate;
        bool networkError;
        std::string unit;
        AdErrorCode expected;
    };
    // The last two rows keep the fill rate at 1.0, so a failure there can only come from the cause
    // being tested.
    const Case cases[] = {
        {"no fill", 0.0, false, "unit-r", AdErrorCode::NoFill},
        {"offline", 1.0, true, "unit-r", AdErrorCode::NetworkError},
        {"no ad unit", 1.0, false, "", AdErrorCode::InvalidRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network.simulation().fillRate = c.fillRate;
        network.simulation().networkError = c.networkError;
        RewardedAd ad(c.unit);
        std::vector<AdErrorCode> failures;
        bool loaded = false;
        ad.OnAdFailedToLoad += [&](const AdFailedToLoadEventArgs& e) { failures.push_back(e.error.code); };
        ad.OnAdLoaded += [&](const AdEventArgs&) { loaded = true; };
        ad.LoadAd(Request());
        Frames(4);
        // Comparing the whole list also catches a failure that is reported twice.
        EXPECT_EQ(failures, std::vector<AdErrorCode>{c.expected});
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(ad.IsLoaded());
    }
}

TEST_F(AdsTest, DroppedAndReloadedAdsHearOnlyTheirLatestLoad) {
    int droppedEvents = 0, reloadedEvents = 0;
    {
        // Leaves scope two frames into its load, so its answer would fall due while the second ad
        // is waiting.
        InterstitialAd dropped("unit-i");
        dropped.OnAdLoaded += [&](const AdEventArgs&) { ++droppedEvents; };
        dropped.LoadAd(Request());
        Frames(2);
    }
    InterstitialAd reloaded("unit-i");
    reloaded.OnAdLoaded += [&](const AdEventArgs&) { ++reloadedEvents; };
    reloaded.LoadAd(Request());
    Frames(2);
    // Restarts the wait: the first load was due at frame 4 of this ad, the second is due at frame
    // 6, so the checks at 4 and 6 tell them apart.
    reloaded.LoadAd(Request());
    Frames(2);
    EXPECT_FALSE(reloaded.IsLoaded());  // the first load's answer was superseded
    Frames(2);
    EXPECT_TRUE(reloaded.IsLoaded());
    EXPECT_EQ(reloadedEvents, 1);
    EXPECT_EQ(droppedEvents, 0);

    reloaded.Destroy();
    reloaded.LoadAd(Request());
    Frames(5);
    EXPECT_FALSE(reloaded.IsLoaded());
    // One request from the dropped ad and two from the reloaded one; the load after Destroy is not
    // even recorded.
    EXPECT_EQ(network.requests().size(), 3u);
}

// Fill decisions depend only on the seed and the order of loads, not on thread timing.
static std::vector<bool> FillPattern(uint64_t seed) {
    Log::Sink log;
    log.echoToStderr(false);
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    AdSimulation s = QuickAds();
    s.fillRate = 0.5;
    s.seed = seed;
    // A new network for each call starts the fill decisions afresh from the seed, so two calls can
    // be compared.
    AdNetwork network(engine, s);
    std::vector<bool> pattern;
    std::vector<std::unique_ptr<InterstitialAd>> ads;
    for (int i = 0; i < 24; ++i) {
        ads.push_back(std::make_unique<InterstitialAd>("unit-i"));
        ads.back()->LoadAd(AdRequest::Builder().Build());
        // Steps after loads 0, 3, 6 and so on up to 21, so new loads overlap with answers still
        // pending from earlier frames.
        if (i % 3 == 0) engine.Step(1.0f / 60.0f);
    }
    // Well over the four frames a load takes, so the last loads, 22 and 23, are settled too before
    // the pattern is read.
    for (int i = 0; i < 12; ++i) engine.Step(1.0f / 60.0f);
    for (auto& ad : ads) pattern.push_back(ad->IsLoaded());
    return pattern;
}

TEST(AdsReplay, SameSeedGivesTheSameFills) {
    const auto first = FillPattern(7);
    EXPECT_EQ(first, FillPattern(7));
    // Both outcomes must occur, or a network that ignored the seed and filled all or nothing would
    // pass the comparison above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(AdsTest, BannerShowsAtTheBottomOnceLoadedUntilHiddenOrReplaced) {
    auto banner = std::make_unique<BannerView>("unit-b", AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd(Request());
    Frames(3);
    EXPECT_FALSE(network.banner());
    Frames(1);
    ASSERT_TRUE(network.banner());
    EXPECT_EQ(network.banner()->size, AdSize::Banner);
    EXPECT_EQ(network.banner()->position, AdPosition::Bottom);
    banner->Hide();
    EXPECT_FALSE(network.banner());
    // The hidden banner keeps its loaded ad, so it is back at once with no new request or frames.
    banner->Show();
    EXPECT_TRUE(network.banner());

    // What the game does on a scene load: destroy the old banner, load a fresh one.
    banner->Destroy();
    // The new view is constructed before the assignment deletes the old one, so the old view's
    // destructor runs while its replacement already exists.
    banner = std::make_unique<BannerView>("unit-b2", AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd(Request());
    EXPECT_FALSE(network.banner());
    Frames(4);
    ASSERT_TRUE(network.banner());
    EXPECT_EQ(network.banner()->adUnitId, "unit-b2");
}
