// The player component: keeps its settings and forwards them to its mixer player.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Engine.h"

// Takes a player id from the mixer when built and gives it back when destroyed, so the mixer must
// outlive the component. The clip is kept here and reaches the mixer only with Play, so setting
// another one leaves the current sound alone.
AudioSource::AudioSource() : AudioSource(Engine::Current().audio()) {}

AudioSource::AudioSource(Mixer& mixer) : mixer_(mixer), id_(mixer.AddPlayer()) {
    mixer_.SetVolume(id_, volume_);
}

AudioSource::~AudioSource() { mixer_.RemovePlayer(id_); }

void AudioSource::volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    mixer_.SetVolume(id_, volume_);
}

void AudioSource::loop(bool on) {
    loop_ = on;
    mixer_.SetLoop(id_, on);
}

void AudioSource::fadeTime(float seconds) { mixer_.SetFade(id_, seconds); }

void AudioSource::Play() {
    // Without a clip, Play silences the player, one-shots included.
    if (clip_)
        mixer_.Play(id_, *clip_, loop_);
    else
        mixer_.Stop(id_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (clip) mixer_.PlayOneShot(id_, *clip, volumeScale);
}

void AudioSource::Stop() { mixer_.Stop(id_); }

// Also true while only one-shots sound.
bool AudioSource::isPlaying() const { return mixer_.IsPlaying(id_); }

float AudioSource::time() const { return float(mixer_.Time(id_)); }
