// The main scene's start, its game states (screen, music, background), the fade into play,
// and the pause popup, through real input where the player has a control for it.
#include "flow/CustomToggle.h"
#include "flow/MainSceneFixture.h"
#include "flow/PausePopup.h"
#include "platform/input/Input.h"
#include "platform/json/RecordJson.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/Drawable.h"
#include "platform/ui/CanvasGroup.h"

namespace {

class GameStates : public MainSceneFixture {
protected:
    BackgroundControl& Backgrounds() const { return *BackgroundControl::instance; }
    bool Blurred() const {
        return Backgrounds().iBackgroundBlur->enabled() && !Backgrounds().iBackground->enabled();
    }
    bool Normal() const {
        return Backgrounds().iBackground->enabled() && !Backgrounds().iBackgroundBlur->enabled() &&
               Backgrounds().iBackground->color.a == 1.0f;
    }
    void Play() {
        GameManager::gameState(GameState::Playing);
        Seconds(1.1f);
    }
    PausePopup& Pause() const { return *Screen(PopupName::Pause)->GetComponent<PausePopup>(); }
    std::string SavedData() { return engine.prefs().GetString("Data", ""); }
};

TEST_F(GameStates, TheRecordIsLoadedBeforeAnyStartAndTheBoardControllersStartShowsTheMenu) {
    SavedRecord(R"({"coinCount":42,"hintCount":7})");
    Boot();
    Frames(1);
    // The counters took the saved numbers at their start.
    EXPECT_EQ(Text("CoinGroupValue"), "42");
    EXPECT_EQ(Text("HintGroupValue"), "7");
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_EQ(PopupManager::instance->showingPopup, PopupName::Menu);
    ASSERT_TRUE(Shown(PopupName::Menu));
    // The menu has just started its slide from 40 below its resting place.
    EXPECT_NEAR(Screen(PopupName::Menu)->transform().position().y, -40, 1e-3);
    for (PopupName other : {PopupName::SelectLevel, PopupName::GamePlay, PopupName::Win, PopupName::Pause, PopupName::Shop})
        EXPECT_FALSE(Shown(other)) << PopupNameName(other);
}

TEST_F(GameStates, TheFirstRunGivesThreeHintsAndSavesBeforeTheCountersReadTheRecord) {
    Boot();
    Frames(1);
    EXPECT_EQ(Text("HintGroupValue"), "3");
    EXPECT_EQ(engine.prefs().GetInt("First", 0), 1);
    EXPECT_NE(SavedData().find("\"hintCount\":3"), std::string::npos) << SavedData();
}

TEST_F(GameStates, TheMenuPlaysTheMenuMusicOverTheBlurredBackground) {
    BootToMenu();
    EXPECT_EQ(AudioManager::instance->AS_MUSIC->clip(), AudioManager::instance->audioDic.at(AudioClipType::AC_BGM_MENU));
    EXPECT_TRUE(AudioManager::instance->AS_MUSIC->isPlaying());
    EXPECT_TRUE(Blurred());
}

// Which screens each state shows once its moves have ended, and its background.
struct StateCase {
    GameState state;
    bool fromPlay;  // entered from a level on the board
    std::vector<PopupName> shown;
    bool blurred;
    bool menuMusic;  // the menu's track, else one of the two level tracks
};

class EachState : public GameStates, public ::testing::WithParamInterface<StateCase> {};

TEST_P(EachState, ShowsItsScreensAndBackground) {
    const StateCase& c = GetParam();
    BootToMenu();
    if (c.fromPlay) Play();
    GameManager::gameState(c.state);
    Seconds(1.2f);
    EXPECT_EQ(GameManager::gameState(), c.state);
    for (PopupName name : {PopupName::Menu, PopupName::SelectLevel, PopupName::GamePlay, PopupName::Win,
                           PopupName::Pause, PopupName::Shop}) {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
        EXPECT_EQ(Shown(name), expected) << PopupNameName(name);
    }
    EXPECT_EQ(Blurred(), c.blurred);
    EXPECT_EQ(Normal(), !c.blurred);
    const auto& clips = AudioManager::instance->audioDic;
    const AudioClipPtr track = AudioManager::instance->AS_MUSIC->clip();
    if (c.menuMusic) {
        EXPECT_EQ(track, clips.at(AudioClipType::AC_BGM_MENU));
    } else {
        EXPECT_TRUE(track == clips.at(AudioClipType::AC_BGM_GAME_1) || track == clips.at(AudioClipType::AC_BGM_GAME_2));
    }
    // The counters are in view only on the menu and the level list.
    const float coinX = GameCanvas::instance->coinGroup->gameObject()->transform().position().x;
    EXPECT_NEAR(coinX, c.blurred ? GameCanvas::instance->startCoinGroupPos.x : 12.0f, 1e-3);
    // The dimming layer lies under the pause popup and the shop only.
    const bool dimmed = c.state == GameState::Pause || c.state == GameState::Shopping;
    EXPECT_EQ(GameCanvas::instance->blackLayer->gameObject()->activeSelf(), dimmed);
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, EachState,
    ::testing::Values(StateCase{GameState::SelectLevel, false, {PopupName::SelectLevel}, true, true},
                      StateCase{GameState::Playing, false, {PopupName::GamePlay}, false, false},
                      StateCase{GameState::Menu, true, {PopupName::Menu}, true, true},
                      StateCase{GameState::Win, true, {PopupName::GamePlay, PopupName::Win}, false, false},
                      StateCase{GameState::Pause, true, {PopupName::GamePlay, PopupName::Pause}, false, false},
                      StateCase{GameState::Shopping, true, {PopupName::GamePlay, PopupName::Shop}, false, false}),
    [](const auto& info) { return std::string(GameStateName(info.param.state)); });

TEST_F(GameStates, PlayingReadsAtOnceWhileTheScreenCanvasFadesForOneSecond) {
    BootToMenu();
    GameManager::gameState(GameState::Playing);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    Seconds(0.5f);
    const float alpha = GameCanvas::instance->canvasGroup->alpha;
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.5f);  // quadratic ease-out: three quarters of the way at half time
    EXPECT_TRUE(Shown(PopupName::Menu));
    EXPECT_FALSE(Shown(PopupName::GamePlay));
    Seconds(0.55f);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_FALSE(Shown(PopupName::Menu));
    EXPECT_EQ(GameCanvas::instance->canvasGroup->alpha, 1.0f);
    EXPECT_NEAR(GameCanvas::instance->hintGroup->gameObject()->transform().position().x, -12, 1e-4);
}

// Entering play right after the menu was shown starts the normal picture's fade while the
// blurred one's is still running; exactly one picture must stay on at the end.
TEST_F(GameStates, APlayStartedDuringTheMenuFadeKeepsOneBackground) {
    Boot();
    Frames(1);
    GameManager::gameState(GameState::Playing);
    Seconds(2.0f);
    EXPECT_TRUE(Normal());
}

TEST_F(GameStates, TheCountersFollowTheRecordTheNextFrame) {
    BootToMenu();
    GameManager::dataSave.coinCount = 77;
    GameManager::dataSave.hintCount = 0;
    Frames(1);
    EXPECT_EQ(Text("CoinGroupValue"), "77");
    EXPECT_EQ(Text("HintGroupValue"), "0");
}

TEST_F(GameStates, ContinueFromThePausePopupKeepsTheBoardShownAndHidesThePopupAfterTheFade) {
    BootToMenu();
    Play();
    PressKey(Key::Escape);
    Seconds(0.8f);
    ASSERT_TRUE(Shown(PopupName::Pause));
    Press("Continue");
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    bool boardStayed = true;
    for (int i = 0; i < 66; ++i) {
        Frames(1);
        boardStayed = boardStayed && Shown(PopupName::GamePlay);
        if (i < 50) {
            EXPECT_TRUE(Shown(PopupName::Pause)) << "frame " << i;
        }
    }
    EXPECT_TRUE(boardStayed);
    EXPECT_FALSE(Shown(PopupName::Pause));
    EXPECT_FALSE(GameCanvas::instance->blackLayer->gameObject()->activeSelf());
}

TEST_F(GameStates, MenuFromThePausePopupHidesTheBoardsScreensAtTheEndOfTheSlide) {
    BootToMenu();
    Play();
    PressKey(Key::Escape);
    Seconds(0.8f);
    Press("Menu");
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Seconds(0.3f);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_TRUE(Shown(PopupName::Pause));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(PopupName::GamePlay));
    EXPECT_FALSE(Shown(PopupName::Pause));
    EXPECT_FALSE(Shown(PopupName::Win));
    EXPECT_TRUE(Shown(PopupName::Menu));
}

// The two switches of the pause popup: the press flips the look, logs, sets the player's
// volume and saves the record.
struct SwitchCase {
    const char* handler;
    const char* logName;
    bool DataSaveModule::*flag;
    float onVolume;
    AudioSource* AudioManager::*player;
};

class PauseSwitches : public GameStates, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PauseSwitches, APressTurnsItOffAndAnotherOnAgain) {
    const SwitchCase& c = GetParam();
    BootToMenu();
    Play();
    PressKey(Key::Escape);
    Seconds(0.8f);
    CustomToggle* toggle = Control(c.handler)->GetComponent<CustomToggle>();
    ASSERT_TRUE(toggle->value());
    AudioSource* player = AudioManager::instance->*c.player;

    Press(c.handler);
    EXPECT_FALSE(toggle->ON->activeSelf());
    EXPECT_TRUE(toggle->OFF->activeSelf());
    EXPECT_TRUE(log.Contains(std::string(c.logName) + " is : False"));
    EXPECT_EQ(player->volume(), 0.0f);
    EXPECT_FALSE(GameManager::dataSave.*c.flag);
    DataSaveModule saved;
    ASSERT_TRUE(FromJson(SavedData(), saved));
    EXPECT_FALSE(saved.*c.flag);

    Press(c.handler);
    EXPECT_TRUE(toggle->ON->activeSelf());
    EXPECT_TRUE(log.Contains(std::string(c.logName) + " is : True"));
    EXPECT_EQ(player->volume(), c.onVolume);
    ASSERT_TRUE(FromJson(SavedData(), saved));
    EXPECT_TRUE(saved.*c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, PauseSwitches,
    ::testing::Values(SwitchCase{"ChangeSoundStatus", "Sound", &DataSaveModule::isSoundOn, AudioManager::kSoundVolume,
                                 &AudioManager::AS_SOUND},
                      SwitchCase{"ChangeMusicStatus", "Music", &DataSaveModule::isMusicOn, AudioManager::kMusicVolume,
                                 &AudioManager::AS_MUSIC}),
    [](const auto& info) { return std::string(info.param.logName); });

TEST_F(GameStates, OpeningThePausePopupWithMusicOffShowsOffAndWritesNothing) {
    BootToMenu();
    Play();
    GameManager::dataSave.isMusicOn = false;  // as the record says, not yet written
    const std::string before = SavedData();
    PressKey(Key::Escape);
    EXPECT_TRUE(Pause().musicToggle->OFF->activeSelf());
    EXPECT_FALSE(Pause().musicToggle->ON->activeSelf());
    EXPECT_TRUE(Pause().soundToggle->ON->activeSelf());
    EXPECT_EQ(SavedData(), before);
}

TEST_F(GameStates, EscapeDuringTheFadeIntoPlayIsRefusedSilently) {
    BootToMenu();
    Silence();
    GameManager::gameState(GameState::Playing);
    Seconds(0.5f);
    PressKey(Key::Escape);
    EXPECT_EQ(SoundsPlaying(), 0);
    Seconds(1.0f);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_FALSE(Shown(PopupName::Pause));
    // Once the board is shown the same key pauses, with the button sound.
    PressKey(Key::Escape);
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
    EXPECT_GT(SoundsPlaying(), 0);
}

// Escape leaves each popup over the board as its own button does.
TEST_F(GameStates, EscapeLeavesThePausePopupAndTheShop) {
    BootToMenu();
    Play();
    for (GameState popup : {GameState::Pause, GameState::Shopping}) {
        GameManager::gameState(popup);
        Seconds(0.8f);
        PressKey(Key::Escape);
        EXPECT_EQ(GameManager::gameState(), GameState::Playing) << GameStateName(popup);
        Seconds(1.2f);
        EXPECT_FALSE(Shown(PopupName::Pause));
        EXPECT_FALSE(Shown(PopupName::Shop));
        EXPECT_TRUE(Shown(PopupName::GamePlay));
    }
}

TEST_F(GameStates, EscapeGoesBackFromTheLevelListAndDoesNothingOnTheMenu) {
    BootToMenu();
    PressKey(Key::Escape);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Press("GotoSelectLevel", "1");
    Seconds(1.0f);
    ASSERT_EQ(GameManager::gameState(), GameState::SelectLevel);
    PressKey(Key::Escape);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::Menu));
    EXPECT_FALSE(Shown(PopupName::SelectLevel));
}

TEST_F(GameStates, AQuickEscapeWhileTheMenuStillSlidesOutLeavesTheMenuShown) {
    BootToMenu();
    Press("GotoSelectLevel", "0");
    PressKey(Key::Escape);  // the menu has not finished leaving yet
    Seconds(1.2f);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_TRUE(Shown(PopupName::Menu));
    EXPECT_NEAR(Screen(PopupName::Menu)->transform().position().y, 0, 1e-3);
    EXPECT_FALSE(Shown(PopupName::SelectLevel));
}

}  // namespace

namespace {

// Once its moves have ended a screen draws the same frame again, so the window is not redrawn
// while the player only looks at it.
TEST_F(GameStates, AScreenAtRestDrawsTheSameFrame) {
    SavedRecord(R"({"normalLevelMax":5})");
    BootToMenu();
    auto still = [this](const char* where, float settle = 2.0f) {
        Seconds(settle);
        const DrawList first = CollectDrawList(engine);
        Frames(3);
        EXPECT_TRUE(CollectDrawList(engine) == first) << where;
    };
    still("menu");
    Press("GotoSelectLevel", "0");
    still("level list");
    Press("OnClick", "5");
    still("board", 4.0f);  // the fade, the card's slide and the segments' growth
    PressKey(Key::Escape);
    still("pause");
}

}  // namespace
