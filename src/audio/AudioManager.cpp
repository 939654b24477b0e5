// The audio service's clip dictionary, switches, effects, music and clip spans.
#include "audio/AudioManager.h"

#include <string>
#include <vector>

#include "data/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Awake() {
    instance = this;
    // The first row of a type wins.
    for (const AudioStruct& row : listAudioStruct) audioDic.try_emplace(row.type, row.clip);
}

void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

AudioClipPtr AudioManager::Find(AudioClipType type) const {
    auto it = audioDic.find(type);
    if (it == audioDic.end() || !it->second) {
        Log::Error(std::string("AudioManager: the clip list has no clip for ") + AudioClipTypeName(type));
        return nullptr;
    }
    return it->second;
}

// Each switch sets its own player's volume only; the other keeps whatever it has.
void AudioManager::ApplySound(bool isOn) {
    if (instance && instance->AS_SOUND) instance->AS_SOUND->volume(isOn ? kSoundVolume : 0.0f);
    gameData.dataSave.isSoundOn = isOn;
}

void AudioManager::ApplyMusic(bool isOn) {
    if (instance && instance->AS_MUSIC) instance->AS_MUSIC->volume(isOn ? kMusicVolume : 0.0f);
    gameData.dataSave.isMusicOn = isOn;
}

void AudioManager::ApplyStatus(bool musicOn, bool soundOn) {
    ApplyMusic(musicOn);
    ApplySound(soundOn);
}

void AudioManager::SetSoundStatus(bool isOn) {
    ApplySound(isOn);
    SaveGameData();
}

void AudioManager::SetMusicStatus(bool isOn) {
    ApplyMusic(isOn);
    SaveGameData();
}

void AudioManager::ChangeSoundStatus() { SetSoundStatus(!gameData.dataSave.isSoundOn); }

void AudioManager::ChangeMusicStatus() { SetMusicStatus(!gameData.dataSave.isMusicOn); }

void AudioManager::PlaySound(AudioClipType type) {
    if (!instance || !instance->AS_SOUND) return;
    AudioClipPtr clip = instance->Find(type);
    if (!clip) return;
    instance->AS_SOUND->PlayOneShot(clip);
}

void AudioManager::PlayMusic(AudioClipType type) {
    if (!instance || !instance->AS_MUSIC) return;
    // The player stops first: a track missing from the clip list leaves silence, not the old one.
    instance->AS_MUSIC->Stop();
    AudioClipPtr clip = instance->Find(type);
    if (!clip) return;
    instance->AS_MUSIC->clip(clip);
    instance->AS_MUSIC->Play();
}

bool AudioManager::GetSoundStatus() const { return gameData.dataSave.isSoundOn; }

bool AudioManager::GetMusicStatus() const { return gameData.dataSave.isMusicOn; }

void AudioManager::PlaySoundTime(AudioClipType type, float startTime, float stopTime) {
    AudioClipPtr source = Find(type);
    if (!source || !AS_SOUND) return;
    const int f = source->frequency();
    const int n = int((stopTime - startTime) * float(f));
    if (n <= 0) {
        Log::Error("AudioManager: PlaySoundTime needs a stop time after its start time");
        return;
    }
    AudioClipPtr sub = AudioClip::Create(source->name() + "-sub", n, 1, f);
    if (!sub) return;
    std::vector<float> buffer(static_cast<size_t>(n));
    // GetData reports a span that starts before the clip or is longer than it.
    if (!source->GetData(buffer, int(float(f) * startTime))) return;
    sub->SetData(buffer, 0);
    AS_SOUND->PlayOneShot(sub);
    lastSpan_ = sub;
}
