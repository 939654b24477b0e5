// The audio service as the main scene sets it up: a clip for every sound the game plays,
// the saved switches applied at start, and menu music that repeats.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "scenes/MainScene.h"

namespace {

class MainSceneAudioTest : public ::testing::Test {
protected:
    MainSceneAudioTest() { log.echoToStderr(false); }
    ~MainSceneAudioTest() override { GameManager::dataSave = DataSaveModule{}; }

    void Boot() {
        engine.RegisterScene(1, "Main", BuildMainScene);
        engine.Boot(1);
        for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
    }

    Log::Sink log;
    Engine engine;
};

TEST_F(MainSceneAudioTest, EverySoundTheGamePlaysHasAClip) {
    Boot();
    ASSERT_NE(AudioManager::instance, nullptr);
    for (AudioClipType type : {AudioClipType::AC_BGM_GAME_1, AudioClipType::AC_BGM_GAME_2, AudioClipType::AC_BGM_MENU,
                               AudioClipType::AC_BUTTON, AudioClipType::AC_CHANGE_LINE, AudioClipType::AC_FINISH,
                               AudioClipType::AC_GET_COIN, AudioClipType::AC_TOUCHEND_CORRECT}) {
        const auto it = AudioManager::instance->audioDic.find(type);
        ASSERT_NE(it, AudioManager::instance->audioDic.end()) << AudioClipTypeName(type);
        EXPECT_TRUE(it->second) << AudioClipTypeName(type);
    }
}

TEST_F(MainSceneAudioTest, TheSavedSwitchesAreAppliedAndTheMenuMusicRepeats) {
    // A returning player who turned the music off.
    engine.prefs().SetInt("First", 1);
    engine.prefs().SetString("Data", R"({"isSoundOn":true,"isMusicOn":false})");
    Boot();
    AudioManager& audio = *AudioManager::instance;
    EXPECT_FLOAT_EQ(audio.AS_MUSIC->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.AS_SOUND->volume(), 1.0f);
    ASSERT_TRUE(audio.AS_MUSIC->clip());
    EXPECT_EQ(audio.AS_MUSIC->clip()->name(), SoundBank::ClipName(AudioClipType::AC_BGM_MENU));
    EXPECT_TRUE(audio.AS_MUSIC->isPlaying());  // silently
    EXPECT_TRUE(audio.AS_MUSIC->loop());
}

}  // namespace
