// The audio service as the main scene sets it up: a clip for every sound the game plays,
// the saved switches applied at start, and menu music that repeats.
#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/SettingsStore.h"
#include "support/GameFixture.h"

namespace {

class MainSceneAudioTest : public GameFixture {
protected:
    void Boot() {
        BootMain();
        Frames(3);
    }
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
