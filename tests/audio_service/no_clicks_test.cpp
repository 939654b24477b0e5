// What the speakers get while a player switches the music and the sounds, and while the main
// scene is loaded anew: no step between two samples larger than a glide over 20 ms makes. The
// game's clips are swapped for steady levels (whose own shape never steps), so any change
// between two samples is the game's doing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/AdManager.h"
#include "flow/GameManager.h"
#include "flow/MainSceneFixture.h"
#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"

namespace {

class NoClicksTest : public MainSceneFixture {
protected:
    static constexpr int kRate = Mixer::kDefaultRate;
    static constexpr float kMusicLevel = 0.4f, kButtonLevel = 0.3f;
    static constexpr int kFrame = kRate / 60;

    // A track at a steady level, and a button sound that rises and falls over 30 ms each way.
    static AudioClipPtr Steady() {
        auto clip = AudioClip::Create("steady", kRate, 1, kRate);
        clip->SetData(std::vector<float>(kRate, kMusicLevel), 0);
        return clip;
    }
    static AudioClipPtr Swell() {
        const int edge = kRate * 30 / 1000, frames = kRate / 2;
        std::vector<float> s(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) s[size_t(i)] = kButtonLevel * std::min({1.0f, float(i) / edge, float(frames - 1 - i) / edge});
        auto clip = AudioClip::Create("swell", frames, 1, kRate);
        clip->SetData(s, 0);
        return clip;
    }
    void SwapClips() {
        for (AudioClipType type : {AudioClipType::AC_BGM_MENU, AudioClipType::AC_BGM_GAME_1, AudioClipType::AC_BGM_GAME_2})
            AudioManager::instance->audioDic[type] = steady;
        AudioManager::instance->audioDic[AudioClipType::AC_BUTTON] = swell;
    }
    // Steps game frames, taking each frame's samples as a device would.
    void Listen(float seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            Frames(1);
            std::vector<float> out(2 * kFrame);
            engine.audio().Mix(out.data(), kFrame);
            for (size_t i = 0; i < out.size(); i += 2) heard.push_back(out[i]);
        }
    }
    // The largest step a glide over 20 ms of everything the speakers can get at once makes.
    static float Allowed() {
        const float loudest = kMusicLevel * AudioManager::kMusicVolume + kButtonLevel * AudioManager::kSoundVolume;
        return loudest / (0.020f * kRate) + 2.0f / kPcmScale;
    }
    float LargestStep() const {
        float step = 0;
        for (size_t i = 1; i < heard.size(); ++i) step = std::max(step, std::abs(heard[i] - heard[i - 1]));
        return step;
    }

    AudioClipPtr steady = Steady(), swell = Swell();
    std::vector<float> heard;
};

TEST_F(NoClicksTest, SwitchesAndASceneLoadedAnewGlideInsteadOfCutting) {
    BootToMenu();
    engine.audio().deviceAttached(true);  // the samples move on as this test takes them
    SwapClips();
    AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
    Listen(0.2f);
    heard.clear();  // the menu's own track, faded out
    GameManager::currentLevel = 2;  // no tutorial, which keeps the pause away
    GameManager::gameState(GameState::Playing);
    Listen(2.0f);
    PressKey(Key::Escape);
    Listen(0.8f);
    ASSERT_EQ(GameManager::gameState(), GameState::Pause);
    for (const char* toggle : {"ChangeMusicStatus", "ChangeMusicStatus", "ChangeSoundStatus"}) {
        SCOPED_TRACE(toggle);
        Press(toggle);
        Listen(0.1f);  // the button's sound, switched off midway by the last press
        EXPECT_LE(LargestStep(), Allowed());
    }
    EXPECT_FALSE(GameManager::dataSave.isSoundOn);
    ASSERT_GT(std::abs(heard.back()), 0.1f) << "the music plays";

    // The music is off for the next scene, which the player finds as the old one left it.
    GameManager::dataSave.isMusicOn = false;
    GameManager::SaveData();
    AdManager::LoadLevel(1);
    Listen(0.5f);
    EXPECT_LE(LargestStep(), Allowed()) << "the old scene's music fades out";
    EXPECT_EQ(heard.back(), 0.0f);
}

}  // namespace
