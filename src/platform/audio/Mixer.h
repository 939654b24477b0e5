// Mixes every player's sounds into interleaved stereo floats at the device rate. Nothing the
// speakers play jumps: a change of volume, a stop, a sound replaced and a player removed all
// glide over kRampSeconds (a step mid-wave is heard as a click).
// The game thread changes players; the audio thread calls Mix. Both take one short lock, and
// Mix neither allocates nor frees nor logs: finished sounds are let go on the game thread.
// A streamed clip is made on the game thread, up to a second ahead of where it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class Mixer {
public:
    using PlayerId = int;
    static constexpr int kDefaultRate = 48000;
    // Overlapping one-shots per player; a new one beyond this replaces the oldest.
    static constexpr int kMaxOneShots = 24;
    // Output stays exact below this level and bends smoothly towards ±1 above it.
    static constexpr float kLimiterKnee = 0.75f;
    // How far ahead of its place a playing streamed clip is made: a game frame that takes
    // longer than this leaves a gap of silence, and the sound goes on at its right place.
    static constexpr double kStreamSeconds = 1.0;
    // At most this much of a stream is made at once, when it starts and at each Update, so
    // no frame makes a whole second (and the first frames after a start can take this long).
    static constexpr double kStreamStepSeconds = 0.25;
    // The shortest change of level the speakers get: a volume change, and a sound that stops.
    static constexpr float kRampSeconds = 0.025f;

    explicit Mixer(int outputRate = kDefaultRate);

    int outputRate() const;
    void outputRate(int hz);

    PlayerId AddPlayer();
    // The player's id is free at once; what it was playing fades out before its slot is reused.
    void RemovePlayer(PlayerId id);

    // A player that is sounding glides to the new volume over kRampSeconds; a silent one takes
    // it at once. Volume reads the volume set.
    void SetVolume(PlayerId id, float volume);
    // Starts the clip from its beginning as the player's own sound, replacing the one before.
    void Play(PlayerId id, const AudioClip& clip, bool loop);
    // With a fade, the player's own sound changes without a click: a sound that is stopped or
    // replaced fades out over `seconds` while the new one, from its beginning, fades in.
    void SetFade(PlayerId id, float seconds);
    // Adds the clip once, over whatever the player is already playing.
    void PlayOneShot(PlayerId id, const AudioClip& clip, float volumeScale = 1.0f);
    // Silences the player's own sound and its one-shots: they fade out (over the player's fade,
    // and at least kRampSeconds) and no longer count as playing.
    void Stop(PlayerId id);
    void SetLoop(PlayerId id, bool loop);
    // True while the player's own sound or any of its one-shots is sounding.
    bool IsPlaying(PlayerId id) const;
    int OneShotsPlaying(PlayerId id) const;
    // Seconds into the player's own sound.
    double Time(PlayerId id) const;

    // Audio thread: writes `frames` stereo frames (2 × frames floats).
    void Mix(float* out, int frames);

    // While no device pulls samples, Update moves the sounds on by real time, so a silent
    // game behaves like one with speakers (sounds end, music advances).
    // Sounds running when a device attaches glide in.
    void deviceAttached(bool on);
    bool deviceAttached() const;
    // Before the device closes: every player glides to silence, and Silent tells when all are.
    void FadeOutAll();
    bool Silent() const;
    // Game thread, once a frame: lets finished one-shots go, keeps time without a device, and
    // makes the streamed clips that play up to kStreamSeconds ahead.
    void Update(float realDt);
    // Bytes of streamed samples the players hold (what is made ahead of the streams playing).
    size_t StreamedBytes() const;
    // Names of the clips started (Play and PlayOneShot) since the last call, oldest first;
    // state dumps report them. Keeps at most kPlayedKept.
    static constexpr size_t kPlayedKept = 256;
    std::vector<std::string> TakePlayed();

private:
    // A streamed clip's samples just ahead of where its voice plays: frame f, counted from the
    // start of play over every lap, sits at f mod the ring's frames; frames below `made` are
    // there (the last ring's worth of them).
    struct Stream {
        AudioClip clip;
        std::vector<int16_t> ring;
        long long made = 0;
        long long step;  // frames made at most at once
    };
    struct Voice {
        std::shared_ptr<const std::vector<int16_t>> data;  // a clip held whole, or
        std::shared_ptr<Stream> stream;                    // a streamed one
        long long end = 0;  // a streamed voice's last frame plus one over all laps (looping: none)
        int channels = 1;
        int frames = 0;
        double step = 1;  // source frames per output frame
        double position = 0;  // frames into the clip; a stream's count on over its laps
        int frequency = 1;
        float gain = 1;
        bool loop = false;
        bool playing = false;
        float ramp = 1;      // the fade's gain, 0..1
        float rampStep = 0;  // its change per output frame; a voice that fades out to 0 ends
    };
    struct Player {
        bool alive = false;
        bool closing = false;  // removed by its owner: fades out, then the slot frees
        float volume = 1;      // the volume set, which `gain` glides to
        float gain = 1;        // the volume the speakers get now
        float gainStep = 0;    // the glide's change per output frame
        float fadeSeconds = 0;  // 0: changes take kRampSeconds
        Voice main;
        std::vector<Voice> oneShots;
        std::vector<Voice> fading;  // own sounds on their way out
    };
    static constexpr int kMaxFading = 4;
    // Sounds fading out at once: replaced own sounds, and the one-shots a stop let go.
    static constexpr int kFadingKept = kMaxFading + kMaxOneShots;
    // Frames mixed at once into the scratch buffer, where a player's gain is applied.
    static constexpr int kChunkFrames = 512;

    // A voice at the start of the clip; a streamed clip's first step is made here, so it is
    // called before the lock. The caller sets the step, which needs the rate.
    static Voice MakeVoice(const AudioClip& clip, bool loop, float gain);
    // Where a voice ends or, looping over a clip held whole, starts again.
    static double End(const Voice& v);
    Player* Find(PlayerId id);
    const Player* Find(PlayerId id) const;
    static void MixVoice(Voice& v, float gain, float* out, int frames);
    // Mixes at one gain, without a fade.
    static void MixSteady(Voice& v, float gain, float* out, int frames);
    template <class Source>
    static void MixFrames(Voice& v, float gain, float* out, int frames, const Source& source);
    static void Store(Stream& stream, long long from, long long to, std::span<const float> floats);
    // Makes a step more of each playing stream, up to kStreamSeconds ahead.
    void FillStreams();
    static void Advance(Voice& v, double frames);
    // Moves the one-shots that have ended into `finished`, to be freed after the lock.
    static void TakeFinished(std::vector<Voice>& shots, std::vector<Voice>& finished);
    void NotePlayed(const AudioClip& clip);
    // Moves a sound to the player's fading ones, to fade out from where it is (the oldest
    // beyond kFadingKept into `gone`).
    void FadeOut(Player& p, Voice&& v, std::vector<Voice>& gone);
    void FadeOutMain(Player& p, std::vector<Voice>& gone);
    // The fade's change of gain per output frame.
    float FadeStep(const Player& p) const;
    static bool Sounding(const Player& p);
    void GlideTo(Player& p, float volume);
    // Mixes one player's sounds into `out` at its gain, gliding where it glides.
    void MixPlayer(Player& p, float* out, int frames);

    mutable std::mutex mutex_;
    int rate_;
    bool device_ = false;
    std::vector<Player> players_;
    std::vector<std::string> played_;
    struct Due {
        std::shared_ptr<Stream> stream;
        long long from, to;
    };
    // FillStreams' list of what to make and the floats it makes them in, kept from frame to
    // frame to spare the allocations.
    std::vector<Due> due_;
    std::vector<float> made_;
    std::vector<float> scratch_ = std::vector<float>(2 * kChunkFrames);
};
