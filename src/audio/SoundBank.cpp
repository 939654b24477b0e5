// Builds the clips from the synthesised samples.
#include "audio/SoundBank.h"

#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"

const char* SoundBank::ClipName(AudioClipType type) {
    switch (type) {
        case AudioClipType::AC_BGM_GAME_1: return "bgm_game_1";
        case AudioClipType::AC_BGM_GAME_2: return "bgm_game_2";
        case AudioClipType::AC_BGM_MENU: return "bgm_menu";
        case AudioClipType::AC_BUTTON: return "button";
        case AudioClipType::AC_CHANGE_LINE: return "change_line";
        case AudioClipType::AC_FINISH: return "finish";
        case AudioClipType::AC_GET_COIN: return "get_coin";
        case AudioClipType::AC_SMALL_BOX: return "small_box";
        case AudioClipType::AC_TOUCHEND_CORRECT: return "touchend_correct";
        case AudioClipType::AC_UNLOCK: return "unlock";
    }
    return "unknown";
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
