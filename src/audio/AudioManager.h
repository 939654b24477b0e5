// The audio service: sound effects on one player, music on another, and the player's two
// switches, which act on the players' volumes and live in the saved record.
#pragma once

#include <map>
#include <vector>

#include "audio/AudioClipType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioSource;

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
    // Both switches and their volumes, as the record already holds them: nothing is saved.
    static void ApplyStatus(bool musicOn, bool soundOn);
    static void ChangeSoundStatus();
    static void ChangeMusicStatus();
    // Neither consults the switches: with a switch off the clip plays at volume 0.
    static void PlaySound(AudioClipType type);
    // Always stops and starts the track from its beginning, even the one already playing.
    static void PlayMusic(AudioClipType type);

    bool GetSoundStatus() const;
    bool GetMusicStatus() const;
    void PlaySoundTime(AudioClipType type, float startTime, float stopTime);

    // The clip PlaySoundTime made last (each call makes a new one).
    const AudioClipPtr& lastSpanClip() const { return lastSpan_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A switch and its player's volume, without a save.
    static void ApplySound(bool isOn);
    static void ApplyMusic(bool isOn);
    // The clip of `type`, or null with an error when the clip list has no row for it.
    AudioClipPtr Find(AudioClipType type) const;

    AudioClipPtr lastSpan_;
};
