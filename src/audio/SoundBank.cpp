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

std::vector<float> SoundBank::Samples(AudioClipType type) {
    return IsMusic(type) ? SynthesizeMusic(type, kMusicRate) : SynthesizeEffect(type, kEffectRate);
}

std::vector<int16_t> SoundBank::Pcm(AudioClipType type) { return ToPcm(Samples(type)); }

SoundBank::Entry SoundBank::MakeEntry(AudioClipType type, std::vector<int16_t> pcm) {
    return {type, AudioClip::FromPcm(ClipName(type), std::move(pcm), 1, IsMusic(type) ? kMusicRate : kEffectRate)};
}

std::vector<SoundBank::Entry> SoundBank::Synthesize() {
    std::vector<Entry> bank;
    for (int i = 0; i < kAudioClipTypeCount; ++i) bank.push_back(MakeEntry(AudioClipType(i), Pcm(AudioClipType(i))));
    return bank;
}
