// The audio service as the game uses it: switches and volumes, the music restart, the clip
// list's first-row rule, spans of a clip, and clips the list lacks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "support/GameFixture.h"

namespace {

// Counts the flushes, so a test sees that a switch saved the record.
class CountingStore : public MemorySettingsStore {
public:
    void Save() override { ++saves; }
    int saves = 0;
};

// A mono clip whose sample i holds `base` + i / 2000 (small enough to stay below the limiter).
AudioClipPtr Ramp(const std::string& name, int samples, int frequency, float base = 0) {
    AudioClipPtr clip = AudioClip::Create(name, samples, 1, frequency);
    std::vector<float> data(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) data[size_t(i)] = base + float(i) / 2000.0f;
    clip->SetData(data, 0);
    return clip;
}

// A sample as a clip keeps it (16-bit).
float Stored(float sample) { return PcmToFloat(ToPcm(sample)); }

class AudioManagerTest : public GameFixture {
protected:
    AudioManagerTest() {
        auto owned = std::make_unique<CountingStore>();
        store = owned.get();
        engine.UsePrefs(std::move(owned));
    }

    // Builds the service as the main scene does, with the given clip list.
    AudioManager& Build(std::vector<AudioManager::AudioStruct> rows) {
        Engine::BuildScope scope(engine);
        GameObject* object = engine.CreateObject("AudioManager");
        audio = object->AddComponent<AudioManager>();
        audio->AS_SOUND = object->AddComponent<AudioSource>();
        audio->AS_MUSIC = object->AddComponent<AudioSource>();
        audio->AS_MUSIC->loop(true);
        audio->listAudioStruct = std::move(rows);
        return *audio;
    }
    int Errors() const {
        int n = 0;
        for (const auto& line : log.all()) n += line.level == LogLevel::Error;
        return n;
    }

    CountingStore* store = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, SwitchesSetTheVolumesAndSaveEachTime) {
    Build({});
    struct Case {
        void (*set)(bool);
        bool on;
        float sound, music;
    };
    // Each row runs after the one before it: the other player keeps its volume.
    const Case cases[] = {
        {AudioManager::SetSoundStatus, false, 0.0f, 1.0f},  // music untouched at the player's default
        {AudioManager::SetMusicStatus, true, 0.0f, 0.5f},   // half volume, not full
        {AudioManager::SetMusicStatus, false, 0.0f, 0.0f},
        {AudioManager::SetSoundStatus, true, 1.0f, 0.0f},
    };
    int saves = store->saves;
    for (const Case& c : cases) {
        c.set(c.on);
        EXPECT_FLOAT_EQ(audio->AS_SOUND->volume(), c.sound);
        EXPECT_FLOAT_EQ(audio->AS_MUSIC->volume(), c.music);
        EXPECT_EQ(store->saves, ++saves);
    }
    EXPECT_TRUE(audio->GetSoundStatus());
    EXPECT_FALSE(audio->GetMusicStatus());
    EXPECT_NE(store->GetString("Data").find("\"isMusicOn\":false"), std::string::npos);
}

TEST_F(AudioManagerTest, ChangingASwitchTwiceReturnsItAndSavesTwice) {
    Build({});
    AudioManager::SetMusicStatus(true);
    AudioManager::SetSoundStatus(true);
    const int saves = store->saves;
    AudioManager::ChangeMusicStatus();
    EXPECT_FALSE(GameManager::dataSave.isMusicOn);
    EXPECT_FLOAT_EQ(audio->AS_MUSIC->volume(), 0.0f);
    AudioManager::ChangeMusicStatus();
    EXPECT_TRUE(GameManager::dataSave.isMusicOn);
    EXPECT_FLOAT_EQ(audio->AS_MUSIC->volume(), 0.5f);
    AudioManager::ChangeSoundStatus();
    EXPECT_FALSE(audio->GetSoundStatus());
    EXPECT_FLOAT_EQ(audio->AS_SOUND->volume(), 0.0f);
    EXPECT_EQ(store->saves, saves + 3);
}

TEST_F(AudioManagerTest, MusicOffKeepsTheTrackRunningSilentlyAndPlayMusicRestarts) {
    Build({{AudioClipType::AC_BGM_MENU, Ramp("menu", 400 * 10, 400)},
           {AudioClipType::AC_BGM_GAME_1, Ramp("game", 400 * 10, 400)}});
    AudioManager::SetMusicStatus(false);
    AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
    EXPECT_TRUE(audio->AS_MUSIC->isPlaying());  // started, silently
    Frames(60);
    EXPECT_NEAR(audio->AS_MUSIC->time(), 1.0f, 0.05f);

    // Switching music on is heard where the track has got to; nothing restarts.
    AudioManager::SetMusicStatus(true);
    EXPECT_FLOAT_EQ(audio->AS_MUSIC->volume(), 0.5f);
    EXPECT_NEAR(audio->AS_MUSIC->time(), 1.0f, 0.05f);
    Frames(30);
    EXPECT_NEAR(audio->AS_MUSIC->time(), 1.5f, 0.05f);

    // The same track again starts from the beginning.
    AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
    EXPECT_NEAR(audio->AS_MUSIC->time(), 0.0f, 1e-6);
    EXPECT_EQ(audio->AS_MUSIC->clip()->name(), "menu");
    AudioManager::PlayMusic(AudioClipType::AC_BGM_GAME_1);
    EXPECT_EQ(audio->AS_MUSIC->clip()->name(), "game");

    // The music player repeats its track past the end.
    Frames(11 * 60);
    EXPECT_TRUE(audio->AS_MUSIC->isPlaying());
    EXPECT_NEAR(audio->AS_MUSIC->time(), 1.0f, 0.05f);
}

TEST_F(AudioManagerTest, SoundOffStillPlaysTheEffectAtVolumeZero) {
    Build({{AudioClipType::AC_BUTTON, Ramp("click", 4000, 400)}});
    AudioManager::SetSoundStatus(false);
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    EXPECT_TRUE(audio->AS_SOUND->isPlaying());
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);  // one-shots overlap
    EXPECT_FLOAT_EQ(audio->AS_SOUND->volume(), 0.0f);
}

TEST_F(AudioManagerTest, TheFirstRowOfATypeIsTheOnePlayed) {
    Build({{AudioClipType::AC_BGM_MENU, Ramp("first", 400, 400)},
           {AudioClipType::AC_BGM_MENU, Ramp("second", 400, 400)}});
    Frames(1);
    ASSERT_EQ(audio->audioDic.size(), 1u);
    AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
    EXPECT_EQ(audio->AS_MUSIC->clip()->name(), "first");
}

TEST_F(AudioManagerTest, ASpanBecomesASubClipOfThoseSamples) {
    Build({{AudioClipType::AC_SMALL_BOX, Ramp("box", 800, 400)}});
    engine.audio().outputRate(400);  // one output frame per source sample
    engine.audio().deviceAttached(true);
    audio->PlaySoundTime(AudioClipType::AC_SMALL_BOX, 0.5f, 1.5f);

    const AudioClipPtr sub = audio->lastSpanClip();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->name(), "box-sub");
    EXPECT_EQ(sub->samples(), 400);
    EXPECT_EQ(sub->channels(), 1);
    EXPECT_EQ(sub->frequency(), 400);
    std::vector<float> data(400);
    ASSERT_TRUE(sub->GetData(data, 0));
    EXPECT_FLOAT_EQ(data.front(), Stored(200 / 2000.0f));
    EXPECT_FLOAT_EQ(data.back(), Stored(599 / 2000.0f));

    // What the effects player sounds is that span, once.
    std::vector<float> out(2 * 401);
    engine.audio().Mix(out.data(), 401);
    EXPECT_FLOAT_EQ(out[0], Stored(200 / 2000.0f));
    EXPECT_FLOAT_EQ(out[2 * 399], Stored(599 / 2000.0f));
    EXPECT_FLOAT_EQ(out[2 * 400], 0.0f);

    // Every call makes a clip of its own.
    audio->PlaySoundTime(AudioClipType::AC_SMALL_BOX, 0.0f, 0.5f);
    EXPECT_NE(audio->lastSpanClip(), sub);
    EXPECT_EQ(audio->lastSpanClip()->samples(), 200);
}

TEST_F(AudioManagerTest, ASpanOfNoSamplesOrOutsideTheClipPlaysNothing) {
    Build({{AudioClipType::AC_SMALL_BOX, Ramp("box", 800, 400)}});
    const struct {
        float start, stop;
    } spans[] = {{1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.001f}, {-0.5f, 0.5f}, {0.0f, 3.0f}};
    for (const auto& span : spans) {
        const int before = Errors();
        audio->PlaySoundTime(AudioClipType::AC_SMALL_BOX, span.start, span.stop);
        EXPECT_EQ(Errors(), before + 1) << span.start << " to " << span.stop;
    }
    EXPECT_FALSE(audio->lastSpanClip());
    EXPECT_FALSE(audio->AS_SOUND->isPlaying());
}

TEST_F(AudioManagerTest, AClipTheListLacksIsReportedAndPlaysNothing) {
    Build({{AudioClipType::AC_BGM_MENU, Ramp("menu", 4000, 400)}});
    AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
    AudioManager::PlaySound(AudioClipType::AC_FINISH);
    AudioManager::PlayMusic(AudioClipType::AC_BGM_GAME_2);
    audio->PlaySoundTime(AudioClipType::AC_UNLOCK, 0, 1);
    EXPECT_EQ(Errors(), 3);
    EXPECT_TRUE(log.Contains("AudioManager: the clip list has no clip for AC_FINISH"));
    EXPECT_TRUE(log.Contains("AudioManager: the clip list has no clip for AC_BGM_GAME_2"));
    EXPECT_FALSE(audio->AS_SOUND->isPlaying());
    EXPECT_FALSE(audio->AS_MUSIC->isPlaying());  // the old track stopped; no new one began
}

}  // namespace
