// Builds the clips: the effects from their synthesised samples, the music as streamed loops.
#include "audio/SoundBank.h"

#include <cctype>
#include <string>

#include "audio/SoundEffects.h"

// Turns each clip type into a playable clip in two stages. Prepare does the heavy computing,
// either an effect's samples or a music loop's level, and MakeEntry wraps that result in a clip.
// Both branch on IsMusic, so a Prepared must go to MakeEntry with the type it was prepared for.
// Synthesize runs both stages for each type in turn.
std::string SoundBank::ClipName(AudioClipType type) {
    std::string name = AudioClipTypeName(type) + 3;  // past "AC_"
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool SoundBank::IsMusic(AudioClipType type) {
    return type == AudioClipType::AC_BGM_GAME_1 || type == AudioClipType::AC_BGM_GAME_2 ||
           type == AudioClipType::AC_BGM_MENU;
}

std::shared_ptr<const MusicLoop> SoundBank::Loop(AudioClipType type) {
    return std::make_shared<const MusicLoop>(type, kMusicRate);
}

SoundBank::Prepared SoundBank::Prepare(AudioClipType type) {
    if (!IsMusic(type)) return {ToPcm(SynthesizeEffect(type, kEffectRate)), {}};
    const auto loop = Loop(type);
    MusicLevelMeter meter(loop);
    // Asking for the loop's full length finishes the measure in one call, so the level read next
    // covers every frame.
    meter.Step(loop->frames());
    return {{}, meter.level()};
}

SoundBank::Entry SoundBank::MakeEntry(AudioClipType type, Prepared prepared) {
    if (!IsMusic(type)) return {type, AudioClip::FromPcm(ClipName(type), std::move(prepared.pcm), 1, kEffectRate)};
    const auto loop = Loop(type);
    const MusicLevel level = prepared.level;
    // The callback holds the loop by shared pointer and the level by value, so both live as long
    // as the callback does.
    return {type, AudioClip::CreateStreamed(ClipName(type), int(loop->frames()), 1, kMusicRate,
                                            [loop, level](int offset, std::span<float> data) {
                                                loop->Render(offset, data, level);
                                            })};
}

std::vector<SoundBank::Entry> SoundBank::Synthesize() {
    std::vector<Entry> bank;
    for (int i = 0; i < kAudioClipTypeCount; ++i) bank.push_back(MakeEntry(AudioClipType(i), Prepare(AudioClipType(i))));
    return bank;
}
