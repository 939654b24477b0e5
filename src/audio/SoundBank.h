// Every clip of AudioClipType, the rows of the game's clip list: the effects synthesised whole
// at start-up, the music as streamed clips whose samples are made as they play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioClipType.h"
#include "audio/MusicLoops.h"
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
    // What one type's clip is made from: an effect's samples as stored, or a music loop's
    // level (the loop is made once to find it, and kept only as its notes).
    struct Prepared {
        std::vector<int16_t> pcm;
        MusicLevel level;
    };

    // One mono clip per type, in the enumeration's order.
    static std::vector<Entry> Synthesize();
    // Touches no shared state: any thread may prepare a type.
    static Prepared Prepare(AudioClipType type);
    static Entry MakeEntry(AudioClipType type, Prepared prepared);
    // The loop of a music type, as its streamed clip plays it.
    static std::shared_ptr<const MusicLoop> Loop(AudioClipType type);
    // The clip's own name: the type's without "AC_", in lower case ("button").
    static std::string ClipName(AudioClipType type);
    static bool IsMusic(AudioClipType type);
};
