// The audio service: sound effects on one player, music on another, and the player's two
// switches, which act on the players' volumes and live in the saved record.
#pragma once

#include <map>
#include <vector>

#include "audio/AudioClipType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioSource;

const char* AudioClipTypeName(AudioClipType type);

class AudioManager : public Component {
public:
    struct AudioStruct {
        AudioClipType type;
        AudioClipPtr clip;
    };

    static AudioManager* instance;
    std::map<AudioClipType, AudioClipPtr> audioDic;
    std::vector<AudioStruct> listAudioStruct;
    AudioSource* AS_SOUND = nullptr;
    AudioSource* AS_MUSIC = nullptr;

    static constexpr float kSoundVolume = 1.0f;
    static constexpr float kMusicVolume = 0.5f;

    static void SetSoundStatus(bool isOn);
    static void SetMusicStatus(bool isOn);
    static void ChangeSoundStatus();
    static void ChangeMusicStatus();
    static void PlaySound(AudioClipType type);
    static void PlayMusic(AudioClipType type);

    bool GetSoundStatus() const;
    bool GetMusicStatus() const;
    void PlaySoundTime(AudioClipType type, float startTime, float stopTime);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The clip of `type`, or null with an error when the clip list has no row for it.
    AudioClipPtr Find(AudioClipType type) const;
};
