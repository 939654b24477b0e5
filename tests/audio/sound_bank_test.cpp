// Every synthesised clip measured as a listener would: loud enough but never clipping, the
// expected length, no DC offset, silent edges for effects and a seamless loop for music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "audio/SoundBankLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

struct Expected {
    AudioClipType type;
    double minSeconds, maxSeconds;
};

constexpr Expected kClips[] = {
    {AudioClipType::AC_BGM_GAME_1, 40, 60},  {AudioClipType::AC_BGM_GAME_2, 40, 60},
    {AudioClipType::AC_BGM_MENU, 40, 60},    {AudioClipType::AC_BUTTON, 0.03, 0.15},
    {AudioClipType::AC_CHANGE_LINE, 0.2, 0.5}, {AudioClipType::AC_FINISH, 1.0, 2.5},
    {AudioClipType::AC_GET_COIN, 0.3, 0.8}, {AudioClipType::AC_SMALL_BOX, 0.08, 0.3},
    {AudioClipType::AC_TOUCHEND_CORRECT, 0.2, 0.8}, {AudioClipType::AC_UNLOCK, 0.5, 1.2},
};

class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bank_ = new std::vector<SoundBank::Entry>(SoundBank::Synthesize()); }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    static std::vector<float> Samples(const AudioClip& clip) {
        std::vector<float> s(size_t(clip.samples()) * size_t(clip.channels()));
        clip.GetData(s, 0);
        return s;
    }
    static inline std::vector<SoundBank::Entry>* bank_ = nullptr;
};

TEST_F(SoundBankTest, HasOneNamedMonoClipPerTypeInOrder) {
    ASSERT_EQ(bank_->size(), size_t(kAudioClipTypeCount));
    std::set<std::string> names;
    for (int i = 0; i < kAudioClipTypeCount; ++i) {
        const auto& e = (*bank_)[size_t(i)];
        EXPECT_EQ(e.type, AudioClipType(i));
        ASSERT_TRUE(e.clip);
        EXPECT_EQ(e.clip->channels(), 1);
        EXPECT_EQ(e.clip->frequency(),
                  SoundBank::IsMusic(e.type) ? SoundBank::kMusicRate : SoundBank::kEffectRate);
        // The music is made as it plays; an effect is held whole, ready for a tap.
        EXPECT_EQ(e.clip->streamed(), SoundBank::IsMusic(e.type));
        names.insert(e.clip->name());
    }
    EXPECT_EQ(names.size(), size_t(kAudioClipTypeCount));
}

TEST_F(SoundBankTest, EveryClipIsCleanAndOfItsLength) {
    for (const Expected& want : kClips) {
        const AudioClip& clip = *(*bank_)[size_t(want.type)].clip;
        SCOPED_TRACE(clip.name());
        const auto s = Samples(clip);
        float peak = 0;
        double sum = 0, squares = 0;
        for (float v : s) {
            peak = std::max(peak, std::fabs(v));
            sum += v;
            squares += double(v) * v;
        }
        const double rms = std::sqrt(squares / double(s.size()));
        EXPECT_GE(clip.length(), want.minSeconds);
        EXPECT_LE(clip.length(), want.maxSeconds);
        EXPECT_LT(peak, 0.9f);   // headroom for overlaps before the mixer's limiter
        EXPECT_GT(peak, 0.3f);   // and clearly audible
        EXPECT_GT(rms, 0.02);
        EXPECT_LT(std::fabs(sum / double(s.size())), 0.002);  // no DC offset
    }
}

TEST_F(SoundBankTest, EffectsStartAndEndInSilence) {
    for (const auto& e : *bank_) {
        if (SoundBank::IsMusic(e.type)) continue;
        SCOPED_TRACE(e.clip->name());
        const auto s = Samples(*e.clip);
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
    }
}

// Sixteen bars in four sections (A A' B A''): the loop point and each section join continue
// the sound without a click, and no section is a copy of the one before it.
TEST_F(SoundBankTest, MusicLoopsJoinTheirSectionsAndTheirEndsWithoutAClick) {
    for (const auto& e : *bank_) {
        if (!SoundBank::IsMusic(e.type)) continue;
        SCOPED_TRACE(e.clip->name());
        const auto s = Samples(*e.clip);
        const size_t n = s.size();
        ASSERT_EQ(n % 4, 0u);
        for (size_t join : {size_t(0), n / 4, n / 2, 3 * n / 4}) {
            SCOPED_TRACE("at sample " + std::to_string(join));
            auto at = [&](long i) { return s[size_t((long(join) + i + long(n)) % long(n))]; };
            // The bend of the wave (its second difference) at the join against its bends just
            // before and after: a step or a kink in the wave stands out from a smooth sound,
            // which bends little from one sample to the next.
            auto bend = [&](long i) { return std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)); };
            constexpr long kNear = 512;
            double typical = 0;
            for (long i = 3; i < kNear; ++i) typical += bend(i) + bend(-i - 1);
            typical /= double(2 * (kNear - 3));
            const double atJoin = std::max({bend(-2), bend(-1), bend(0), bend(1)});
            EXPECT_LT(atJoin, 4 * typical) << "bend " << atJoin << ", typical " << typical;
        }
        for (size_t section = 1; section < 4; ++section) {
            double diff = 0, level = 0;
            for (size_t i = 0; i < n / 4; ++i) {
                const float now = s[section * n / 4 + i], before = s[(section - 1) * n / 4 + i];
                diff += double(now - before) * (now - before);
                level += double(now) * now;
            }
            EXPECT_GT(diff, 0.05 * level) << "section " << section + 1 << " repeats the one before";
        }
    }
}

// The splash has the bank prepared meanwhile (a worker thread, or a little a frame without
// threads); what the main scene takes is the bank itself, clip for clip, however far it had come.
TEST_F(SoundBankTest, TheSplashsLoaderHandsOverTheSameClips) {
    for (int frames : {0, 3, 30}) {
        SCOPED_TRACE(frames);
        Engine engine;
        engine.RegisterScene(0, "Empty", [](Engine&) {});
        engine.Boot(0);
        auto* loader = engine.CreateObject(SoundBankLoader::kObjectName)->AddComponent<SoundBankLoader>();
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
        const std::vector<SoundBank::Entry> taken = loader->Take();
        ASSERT_EQ(taken.size(), bank_->size());
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].type, (*bank_)[i].type);
            ASSERT_TRUE(taken[i].clip);
            EXPECT_EQ(taken[i].clip->name(), (*bank_)[i].clip->name());
            EXPECT_EQ(taken[i].clip->frequency(), (*bank_)[i].clip->frequency());
            EXPECT_EQ(Samples(*taken[i].clip), Samples(*(*bank_)[i].clip));
        }
    }
}

}  // namespace
