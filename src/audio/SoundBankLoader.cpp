#include "audio/SoundBankLoader.h"

#include <limits>
#include <utility>

#include "platform/core/Threads.h"

// From the second frame on, so that the first one is not kept waiting for a core.
void SoundBankLoader::Update() {
    if (taken_ || ++frames_ < 2) return;
    if constexpr (!kWorkerThreads) {
        if (made_.size() < std::size_t(kAudioClipTypeCount)) PrepareNext(kMusicFramesPerUpdate);
        return;
    }
    if (worker_.valid()) return;
    // The preparations are pure functions of the clip type; the clips are made on the main thread.
    worker_ = std::async(std::launch::async, [] {
        std::vector<SoundBank::Prepared> all;
        for (int i = 0; i < kAudioClipTypeCount; ++i) all.push_back(SoundBank::Prepare(AudioClipType(i)));
        return all;
    });
}

void SoundBankLoader::PrepareNext(long musicFrames) {
    const auto type = AudioClipType(int(made_.size()));
    if (!SoundBank::IsMusic(type)) {
        made_.push_back(SoundBank::Prepare(type));
        return;
    }
    if (!meter_) meter_.emplace(SoundBank::Loop(type));
    if (!meter_->Step(musicFrames)) return;
    made_.push_back({{}, meter_->level()});
    meter_.reset();
}

std::vector<SoundBank::Entry> SoundBankLoader::Take() {
    if (worker_.valid()) made_ = worker_.get();
    while (made_.size() < std::size_t(kAudioClipTypeCount)) PrepareNext(std::numeric_limits<long>::max());
    std::vector<SoundBank::Entry> bank;
    for (int i = 0; i < kAudioClipTypeCount; ++i)
        bank.push_back(SoundBank::MakeEntry(AudioClipType(i), std::move(made_[std::size_t(i)])));
    made_.clear();
    taken_ = true;
    return bank;
}
