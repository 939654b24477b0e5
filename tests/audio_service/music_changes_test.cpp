// The music as the player hears it through the changes of the real main scene: the menu's
// track, a level's in its place, the menu's again, a quick back and forth, music switched off
// throughout; and only the track that plays is held, a second of it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "flow/GameManager.h"
#include "flow/MainSceneFixture.h"
#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"

namespace {

class MusicChangesTest : public MainSceneFixture {
protected:
    static constexpr size_t kOneTrack = size_t(Mixer::kStreamSeconds * SoundBank::kMusicRate) * sizeof(int16_t);
    static constexpr int kListen = 4800;  // output frames: a tenth of a second

    AudioManager& audio() const { return *AudioManager::instance; }
    // The music player's track by the game's name for it.
    std::string Playing() const {
        for (const auto& [type, clip] : audio().audioDic)
            if (clip == audio().AS_MUSIC->clip()) return AudioClipTypeName(type);
        return "no track";
    }
    // The left side of what the speakers get next.
    std::vector<float> Heard(int frames) {
        std::vector<float> out(size_t(2 * frames));
        engine.audio().Mix(out.data(), frames);
        std::vector<float> left;
        for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
        return left;
    }
    // What they should get of `type` from the music player's place, at its volume, resampled
    // to the output rate as the mixer does.
    std::vector<float> Expected(AudioClipType type, int frames) {
        const AudioClip& clip = *audio().audioDic.at(type);
        const double step = double(clip.frequency()) / engine.audio().outputRate();
        const double from = double(audio().AS_MUSIC->time()) * clip.frequency();
        const int first = int(from);
        std::vector<float> source(size_t(std::ceil(frames * step)) + 3);
        clip.GetData(source, first);
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            const double at = from + i * step - first;
            const size_t a = size_t(at);
            const float frac = float(at - double(a));
            out.push_back(audio().AS_MUSIC->volume() * (source[a] + (source[a + 1] - source[a]) * frac));
        }
        return out;
    }
    // Once the change's fade is over and the taps' sounds have ended: the speakers get `type`,
    // audibly, and only its second ahead is held.
    void ExpectHearing(AudioClipType type) {
        Silence();
        Frames(6);
        EXPECT_EQ(Playing(), AudioClipTypeName(type));
        EXPECT_EQ(engine.audio().StreamedBytes(), kOneTrack);
        const std::vector<float> want = Expected(type, kListen), got = Heard(kListen);
        double level = 0, worst = 0;
        for (size_t i = 0; i < want.size(); ++i) {
            level += double(want[i]) * want[i];
            worst = std::max(worst, double(std::fabs(got[i] - want[i])));
        }
        EXPECT_GT(std::sqrt(level / kListen), 0.01) << "the track is audible here";
        EXPECT_LT(worst, 0.01) << "the speakers get " << AudioClipTypeName(type);
    }
    bool Silent(int frames) {
        for (float v : Heard(frames))
            if (v != 0.0f) return false;
        return true;
    }
    void StartLevel() {
        GameManager::gameState(GameState::Playing);
        Seconds(1.2f);  // the level starts, and picks its track, as the fade into play ends
    }
    void BackToMenu() {
        PressKey(Key::Escape);
        Seconds(0.8f);
        Press("Menu");
    }
};

TEST_F(MusicChangesTest, TheMenusTrackPlaysALevelsTakesItsPlaceAndTheMenusComesBack) {
    BootToMenu();
    for (AudioClipType type : {AudioClipType::AC_BGM_MENU, AudioClipType::AC_BGM_GAME_1, AudioClipType::AC_BGM_GAME_2}) {
        const AudioClipPtr& clip = audio().audioDic.at(type);
        EXPECT_TRUE(clip->streamed() && !clip->buffer()) << AudioClipTypeName(type) << " is not held whole";
    }
    ExpectHearing(AudioClipType::AC_BGM_MENU);

    StartLevel();
    const AudioClipType level = Playing() == AudioClipTypeName(AudioClipType::AC_BGM_GAME_1)
                                    ? AudioClipType::AC_BGM_GAME_1
                                    : AudioClipType::AC_BGM_GAME_2;
    ExpectHearing(level);  // one of the two level tracks

    BackToMenu();
    ExpectHearing(AudioClipType::AC_BGM_MENU);
    EXPECT_LT(audio().AS_MUSIC->time(), 1.0f) << "from its start";
}

// Changes a frame apart, more than the fades that are kept: the last one asked for plays,
// from its start, alone.
TEST_F(MusicChangesTest, AQuickBackAndForthEndsOnTheLastTrackAlone) {
    BootToMenu();
    for (AudioClipType type : {AudioClipType::AC_BGM_GAME_1, AudioClipType::AC_BGM_MENU, AudioClipType::AC_BGM_GAME_2,
                               AudioClipType::AC_BGM_MENU, AudioClipType::AC_BGM_GAME_1, AudioClipType::AC_BGM_GAME_2}) {
        AudioManager::PlayMusic(type);
        Frames(1);
    }
    GameManager::gameState(GameState::Menu);
    ExpectHearing(AudioClipType::AC_BGM_MENU);
    EXPECT_LT(audio().AS_MUSIC->time(), 0.5f);
}

TEST_F(MusicChangesTest, MusicOffStaysSilentThroughEveryChangeAndComesBackInPlace) {
    SavedRecord(R"({"isSoundOn":false,"isMusicOn":false})");
    BootToMenu();
    EXPECT_TRUE(Silent(kListen)) << "menu";
    StartLevel();
    EXPECT_TRUE(Silent(kListen)) << "level";
    BackToMenu();
    Frames(1);
    EXPECT_TRUE(Silent(kListen)) << "menu again";
    Seconds(2);
    AudioManager::SetMusicStatus(true);
    ExpectHearing(AudioClipType::AC_BGM_MENU);
    EXPECT_GT(audio().AS_MUSIC->time(), 2.0f) << "where the silent track had got to";
}

}  // namespace
