// Builds the clips from the synthesised samples.
#include "audio/SoundBank.h"

#include <cctype>
#include <string>

#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"

std::string SoundBank::ClipName(AudioClipType type) {
    std::string name = AudioClipTypeName(type) + 3;  // past "AC_"
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool SoundBank::IsMusic(AudioClipType type) {
    return type == AudioClipType::AC_BGM_GAME_1 || type == AudioClipType::AC_BGM_GAME_2 ||
           type == AudioClipType::AC_BGM_MENU;
}

std::vector<SoundBank::Entry> SoundBank::Synthesize() {
    std::vector<Entry> bank;
    for (int i = 0; i < kAudioClipTypeCount; ++i) {
        const auto type = AudioClipType(i);
        const int rate = IsMusic(type) ? kMusicRate : kEffectRate;
        const std::vector<float> samples =
            IsMusic(type) ? SynthesizeMusic(type, rate) : SynthesizeEffect(type, rate);
        AudioClipPtr clip = AudioClip::Create(ClipName(type), int(samples.size()), 1, rate);
        if (clip) clip->SetData(samples, 0);
        bank.push_back({type, std::move(clip)});
    }
    return bank;
}
