// The three music loops: the menu track and two calm level tracks. A loop is a list of notes
// made into samples a stretch at a time, so a track is never held whole: a player keeps only
// the stretch it is about to play.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "audio/AudioClipType.h"
#include "audio/Synth.h"

// How a loop is brought to its level: its mean is taken off, then it is scaled by gain.
struct MusicLevel {
    float mean = 0;
    float gain = 1;
};

class MusicLoop {
public:
    static constexpr int kSections = 4;
    // The loudest sample of a levelled loop.
    static constexpr float kPeak = 0.6f;

    // The loop of a music type at `rate`; an effect's type gives a loop of no frames.
    MusicLoop(AudioClipType type, int rate);

    long frames() const { return frames_; }
    // The loop's samples from frame `offset` on, past its end continuing at its start; the
    // notes still sounding at the loop point ring on over its start, so it loops seamlessly.
    // Without a level, as made; with one, levelled.
    void Render(long offset, std::span<float> out) const;
    void Render(long offset, std::span<float> out, MusicLevel level) const;

private:
    int rate_;
    long section_ = 0;  // frames in each of the kSections sections
    long frames_ = 0;
    std::vector<synth::Tone> bedA_, bedB_;  // on the circle of one section
    std::vector<synth::Tone> melody_;       // on the circle of the whole loop
};

// Finds a loop's level by making it once, a stretch at a time, keeping only sums and extremes.
class MusicLevelMeter {
public:
    // Frames made at a time, whatever the steps: the level is the same however it is stepped.
    static constexpr long kStretch = 4096;

    explicit MusicLevelMeter(std::shared_ptr<const MusicLoop> loop);
    // Measures at least `frames` more (in whole stretches); true once the whole loop is done.
    bool Step(long frames);
    // The level that takes the mean off and brings the peak to MusicLoop::kPeak.
    MusicLevel level() const;

private:
    std::shared_ptr<const MusicLoop> loop_;
    long done_ = 0;
    double sum_ = 0;
    float low_ = 0, high_ = 0;
    std::vector<float> stretch_;
};
