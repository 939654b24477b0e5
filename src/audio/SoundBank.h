// Every clip of AudioClipType, synthesised at start-up: the rows of the game's clip list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioClipType.h"
#include "platform/audio/AudioClip.h"

class SoundBank {
public:
    // Effects keep their sparkle at the full rate; the calm music needs no more than half.
    static constexpr int kEffectRate = 44100;
    static constexpr int kMusicRate = 22050;

    struct Entry {
        AudioClipType type;
        AudioClipPtr clip;
    };

    // One mono clip per type, in the enumeration's order.
    static std::vector<Entry> Synthesize();
    // The samples of one type's clip, as synthesised and as stored (these touch no shared
    // state: any thread may call them), and the clip made of the stored ones.
    static std::vector<float> Samples(AudioClipType type);
    static std::vector<int16_t> Pcm(AudioClipType type);
    static Entry MakeEntry(AudioClipType type, std::vector<int16_t> pcm);
    // The clip's own name: the type's without "AC_", in lower case ("button").
    static std::string ClipName(AudioClipType type);
    static bool IsMusic(AudioClipType type);
};
