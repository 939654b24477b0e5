#include "audio/SoundBankLoader.h"

#include <utility>

// From the second frame on, so that the first one is not kept waiting for a core.
void SoundBankLoader::Update() {
    if (taken_ || ++frames_ < 2) return;
#ifdef __EMSCRIPTEN__
    if (samples_.size() < std::size_t(kAudioClipTypeCount))
        samples_.push_back(SoundBank::Pcm(AudioClipType(int(samples_.size()))));
#else
    if (worker_.valid()) return;
    // The samples are pure functions of the clip type; the clips are made on the main thread.
    // Each clip is stored as soon as it is made, so only one is ever held as floats.
    worker_ = std::async(std::launch::async, [] {
        std::vector<std::vector<int16_t>> all;
        for (int i = 0; i < kAudioClipTypeCount; ++i) all.push_back(SoundBank::Pcm(AudioClipType(i)));
        return all;
    });
#endif
}

std::vector<SoundBank::Entry> SoundBankLoader::Take() {
#ifndef __EMSCRIPTEN__
    if (worker_.valid()) samples_ = worker_.get();
#endif
    while (samples_.size() < std::size_t(kAudioClipTypeCount))
        samples_.push_back(SoundBank::Pcm(AudioClipType(int(samples_.size()))));
    std::vector<SoundBank::Entry> bank;
    for (int i = 0; i < kAudioClipTypeCount; ++i) bank.push_back(SoundBank::MakeEntry(AudioClipType(i), std::move(samples_[std::size_t(i)])));
    samples_.clear();
    taken_ = true;
    return bank;
}
