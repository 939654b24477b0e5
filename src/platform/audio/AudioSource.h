// A player on an object: its own clip (looping or not) and any number of overlapping
// one-shots, all at the player's volume. It plays through the engine's mixer.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Component.h"

class AudioSource : public Component {
public:
    AudioSource();  // plays through the current engine's mixer
    explicit AudioSource(Mixer& mixer);
    ~AudioSource() override;

    float volume() const { return volume_; }
    void volume(float v);
    const AudioClipPtr& clip() const { return clip_; }
    void clip(AudioClipPtr c) { clip_ = std::move(c); }
    bool loop() const { return loop_; }
    void loop(bool on);
    // Seconds over which a change of the player's own clip (play, stop) fades out the old
    // sound and fades in the new one; 0 cuts at once.
    void fadeTime(float seconds);

    // Starts the clip from its beginning (again, if it was playing).
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;
    // One-shots still sounding.
    int oneShotsPlaying() const { return mixer_.OneShotsPlaying(id_); }
    // Seconds into the clip.
    float time() const;

protected:
    void OnDisable() override { Stop(); }

private:
    Mixer& mixer_;
    Mixer::PlayerId id_;
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
};
