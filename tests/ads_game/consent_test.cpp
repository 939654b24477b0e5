// The consent question as the player meets it: the popup on a fresh install, game time
// stopped until the answer, the answer kept and carried by every ad request, and the
// privacy-policy button that opens the publisher's page, or without one the game's own policy
// on a card that scrolls and leads back to the question.
#include "AdsGameFixture.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/prefs/SettingsStore.h"
#include "support/TempFolder.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ScrollView.h"
#include "texts/LanguageManager.h"
#include "platform/tween/Tween.h"

namespace {

// Game-time work of the three kinds the engine runs: a tween, a delayed call, a routine wait.
struct TimeProbe : Component {
    static constexpr float kTweenTime = 0.5f, kDelay = 0.2f;  // the longest of the three, and the others
    float tweened = 0;
    bool invoked = false;
    bool waited = false;

    void Begin() {
        Tween::To([this] { return tweened; }, [this](float v) { tweened = v; }, 1, kTweenTime);
        Invoke("Probe", [this] { invoked = true; }, kDelay);
        StartCoroutine(Wait());
    }
    bool Done() const { return tweened > 0.99f && invoked && waited; }
    Routine Wait() {
        co_await WaitSeconds{kDelay};
        waited = true;
    }
};

TEST_F(AdsGameTest, FirstLaunchAsksAndStopsGameTimeWithNoAdUntilAnAnswer) {
    Launch();
    auto* probe = engine.CreateObject("Probe")->AddComponent<TimeProbe>();
    Frames(1);
    probe->Begin();
    Frames(2 * FramesIn(TimeProbe::kTweenTime));  // all three would have run by now

    EXPECT_TRUE(PopupUp());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(probe->tweened, 0);
    EXPECT_FALSE(probe->invoked);
    EXPECT_FALSE(probe->waited);
    EXPECT_EQ(network.initializeCalls(), 0);
    EXPECT_TRUE(network.requests().empty());
    EXPECT_EQ(AdManager::Instance->AdBanner, nullptr);
    EXPECT_FALSE(engine.prefs().HasKey("npa"));

    Press("Accept");
    EXPECT_FALSE(PopupUp());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(WaitUntil([probe] { return probe->Done(); }, FramesIn(TimeProbe::kTweenTime) + 5,
                          "the tween, the delayed call and the routine's wait"));
    EXPECT_EQ(AdManager::Instance->GDPR, nullptr) << "the answered popup is destroyed";
}

TEST_F(AdsGameTest, AReloadWithoutAnAnswerAsksAgain) {
    Launch();
    ASSERT_TRUE(WaitUntil([this] { return PopupUp(); }, 30, "the consent question"));
    engine.LoadScene(1);
    Frames(1);
    EXPECT_TRUE(WaitUntil([this] { return PopupUp(); }, 30, "the question in the reloaded scene"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(network.initializeCalls(), 0);
    EXPECT_EQ(AliveNamed("CanvasGDPR"), 1);
}

TEST_F(AdsGameTest, AStoredAnswerOtherThan0Or1IsAskedAgain) {
    engine.prefs().SetInt("npa", 7);
    Launch();
    EXPECT_TRUE(WaitUntil([this] { return PopupUp(); }, 30, "the consent question"));
    Frames(NetworkRoundTrip());
    EXPECT_EQ(network.initializeCalls(), 0);
    EXPECT_TRUE(log.Contains("ads: the stored consent answer 7 is neither 0 nor 1; asking again"));
}

struct AnswerCase {
    const char* button;
    int stored;
    const char* npa;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.button; }


class ConsentAnswerTest : public AdsGameTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswerTest, TheAnswerIsStoredAndEveryRequestCarriesIt) {
    const AnswerCase c = GetParam();
    Launch();
    Frames(2);
    ASSERT_FALSE(AudioManager::instance->AS_SOUND->isPlaying());
    Press(c.button);
    EXPECT_TRUE(AudioManager::instance->AS_SOUND->isPlaying()) << "the button sound";
    EXPECT_EQ(Consent(), c.stored);
    ASSERT_TRUE(WaitUntilAdsAnswered());

    // Initialised with the answer: a banner, a rewarded ad and an interstitial.
    EXPECT_EQ(network.initializeCalls(), 1);
    EXPECT_EQ(Requests(AdKind::Banner).size(), 1u);
    EXPECT_EQ(Requests(AdKind::Rewarded).size(), 1u);
    EXPECT_EQ(Requests(AdKind::Interstitial).size(), 1u);
    EXPECT_TRUE(network.banner().has_value());
    EXPECT_FALSE(AdManager::Instance->_firstInit);

    // Later requests carry it too.
    engine.LoadScene(1);
    Frames(2);
    AdManager::Instance->ShowRewardAd();  // loaded: shows; closing requests the next
    Frames(FramesIn(network.simulation().rewardedSeconds) + 20);  // it plays to its end
    Press("CloseAd");
    Frames(3);
    ASSERT_GE(network.requests().size(), 5u);
    for (const auto& r : network.requests()) {
        EXPECT_EQ(r.request.Extra("npa"), std::optional<std::string>(c.npa)) << AdKindName(r.kind);
        EXPECT_EQ(r.request.childDirected(), std::optional<bool>(false));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(AnswerCase{"Accept", 0, "0"}, AnswerCase{"Cancle", 1, "1"}),
                         [](const auto& info) { return std::string(info.param.button); });

struct PolicyCase {
    const char* name;
    const char* address;
    bool opens;
};
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }


class PrivacyPolicyTest : public AdsGameTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PrivacyPolicyTest, OpensOnlyAWebPageAndChangesNothingElse) {
    const PolicyCase c = GetParam();
    engine.prefs().SetString("ads.privacyPolicyUrl", c.address);
    Launch();
    Frames(2);
    const AudioSource* sound = AudioManager::instance->AS_SOUND;
    ASSERT_FALSE(sound->isPlaying());
    Press("ShowPP");
    EXPECT_TRUE(sound->isPlaying()) << "the button sound";
    Frames(30);

    if (c.opens) {
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.address}));
    } else {
        EXPECT_TRUE(launched.empty());
        EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(),
                                [](const LogLine& l) { return l.level == LogLevel::Warning; }));
    }
    EXPECT_FALSE(engine.prefs().HasKey("npa"));
    EXPECT_TRUE(PopupUp());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(network.initializeCalls(), 0);
    EXPECT_TRUE(network.requests().empty());

    // The player comes back and answers.
    Press("Accept");
    EXPECT_EQ(Consent(), 0);
}

INSTANTIATE_TEST_SUITE_P(Addresses, PrivacyPolicyTest,
                         ::testing::Values(PolicyCase{"Https", "https://dotbend.example/privacy", true},
                                           PolicyCase{"Http", "http://dotbend.example/privacy?lang=en", true},
                                           PolicyCase{"FileAddress", "file:///etc/passwd", false},
                                           PolicyCase{"ScriptAddress", "javascript:alert(1)", false},
                                           PolicyCase{"TextAfterAddress", "https://x.example/ ; reboot", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without an address the button opens the game's own policy from the text table; a drag in its
// window scrolls the text to its end and no further, Back returns to the question, and the
// question's answers still work.
TEST_F(AdsGameTest, WithoutAnAddressTheGamesOwnPolicyScrollsAndLeadsBack) {
    Launch();
    Frames(2);
    Press("ShowPP");
    Frames(2);
    GameObject* card = engine.FindObject("PolicyDim");
    ASSERT_TRUE(card && card->activeInHierarchy()) << "the policy card is shown";
    EXPECT_TRUE(launched.empty());
    const std::string text = engine.FindObject("PolicyText")->GetComponent<::Text>()->text;
    EXPECT_EQ(text, LanguageManager::GetText(LanguageKey::privacy_policy));
    for (const char* says : {"no data leaves", "settings file", ".local/share/dotbend", "Ad choices"})
        EXPECT_NE(text.find(says), std::string::npos) << says;

    auto* scroll = card->GetComponent<ScrollView>();
    const Vector3 window = engine.FindObject("PolicyWindow")->transform().position();
    const float textTop = [&] {
        const auto* rect = engine.FindObject("PolicyText")->GetComponent<RectTransform>();
        return rect->transform().TransformPoint({0, rect->rect().max.y, 0}).y;
    }();
    auto drag = [&](float fromY, float toY) {
        Press(Vector2{window.x, window.y + fromY});
        MoveTo({window.x, window.y + (fromY + toY) / 2});
        MoveTo({window.x, window.y + toY});
        Lift({window.x, window.y + toY});
    };
    // Dragging up moves the text up with the finger.
    ASSERT_GT(scroll->maxOffset(), 100) << "the text is longer than its window";
    drag(-0.5f, 0.5f);
    EXPECT_NEAR(scroll->offset(), 100, 2) << "a world unit of drag, in canvas units";
    const auto* rect = engine.FindObject("PolicyText")->GetComponent<RectTransform>();
    EXPECT_NEAR(rect->transform().TransformPoint({0, rect->rect().max.y, 0}).y, textTop + 1, 0.02f);
    // A long drag stops at the end; a drag back down returns to the top.
    for (int i = 0; i < 4; ++i) drag(-5, 5);
    EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset());
    for (int i = 0; i < 4; ++i) drag(5, -5);
    EXPECT_FLOAT_EQ(scroll->offset(), 0);

    EXPECT_EQ(TimeScale(), 0) << "the question still waits";
    Press("ClosePolicy");
    Frames(2);
    EXPECT_FALSE(card->activeInHierarchy());
    EXPECT_TRUE(PopupUp());
    Press("Accept");
    EXPECT_EQ(Consent(), 0);
    EXPECT_EQ(TimeScale(), 1);
}

}  // namespace

namespace {

// The question and the policy shown beside it say the same about what leaves the device: both
// carry the same sentence, and the question names no one the data would go to; in every
// language the game has.
TEST_F(AdsGameTest, TheQuestionAndThePolicySayTheSameAboutWhatLeavesTheDevice) {
    Launch();
    Frames(2);
    ASSERT_TRUE(PopupUp());
    const std::string question = engine.FindObject("Body")->GetComponent<::Text>()->text;
    EXPECT_EQ(question, LanguageManager::GetText(LanguageKey::consent_body));
    Press("ShowPP");
    Frames(2);
    const std::string policy = engine.FindObject("PolicyText")->GetComponent<::Text>()->text;
    constexpr const char* kWhatLeaves = "no data leaves the device";
    EXPECT_NE(question.find(kWhatLeaves), std::string::npos) << question;
    EXPECT_NE(policy.find(kWhatLeaves), std::string::npos) << policy;
    for (const char* other : {"partner", "use data from this device", "shared with"})
        EXPECT_EQ(question.find(other), std::string::npos) << other;

    // Each table's question carries its policy's words for it.
    const std::pair<const char*, const char*> kSaid[] = {
        {"ChineseSimplified", "没有数据离开设备"}, {"Dutch", "er gaan geen gegevens van het apparaat af"},
        {"English", "no data leaves the device"}, {"French", "aucune donnée ne quitte l’appareil"},
        {"German", "Keine Daten verlassen das Gerät"}, {"Italian", "nessun dato lascia il dispositivo"},
        {"Japanese", "データが端末の外に出ることは"}, {"Korean", "어떤 데이터도 기기 밖으로 나가지 않"},
        {"Polish", "żadne dane nie opuszczają urządzenia"}, {"PortugueseBrazil", "nenhum dado sai do aparelho"},
        {"Russian", "никакие данные не покидают устройство"}, {"Spanish", "ningún dato sale del dispositivo"},
        {"Turkish", "hiçbir veri cihazdan çıkmaz"}};
    const auto folder = std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets" / "Language";
    size_t tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) tables += file.path().extension() == ".json";
    EXPECT_EQ(tables, std::size(kSaid)) << "a language without its line here";
    for (const auto& [language, words] : kSaid) {
        const auto table = nlohmann::json::parse(TempFolder::Read(folder / (std::string(language) + ".json")));
        std::map<std::string, std::string> text;
        for (size_t i = 0; i < table["key"].size(); ++i) text[table["key"][i]] = table["text"][i];
        EXPECT_NE(text["consent_body"].find(words), std::string::npos) << language << " question";
        EXPECT_NE(text["privacy_policy"].find(words), std::string::npos) << language << " policy";
    }
}

}  // namespace
