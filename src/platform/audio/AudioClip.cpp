// Clips made from raw samples; copy-on-write buffers keep playing sounds stable.
#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Log::Error("AudioClip " + name + ": length " + std::to_string(lengthSamples) +
                   ", channels " + std::to_string(channels) + " and frequency " +
                   std::to_string(frequency) + " must all be positive");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      data_(std::make_shared<const std::vector<float>>(size_t(lengthSamples) * size_t(channels),
                                                       0.0f)) {}

bool AudioClip::CheckSpan(size_t count, int offsetSamples, const char* what) const {
    if (offsetSamples >= 0 && count <= data_->size()) return true;
    Log::Error("AudioClip " + name_ + ": " + what + " of " + std::to_string(count) +
               " values at frame " + std::to_string(offsetSamples) + " does not fit a clip of " +
               std::to_string(data_->size()) + " values");
    return false;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (!CheckSpan(data.size(), offsetSamples, "SetData")) return false;
    auto copy = std::make_shared<std::vector<float>>(*data_);
    const size_t size = copy->size();
    size_t at = (size_t(offsetSamples) * size_t(channels_)) % size;
    for (float v : data) {
        (*copy)[at] = v;
        at = (at + 1) % size;
    }
    data_ = std::move(copy);
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (!CheckSpan(data.size(), offsetSamples, "GetData")) return false;
    const std::vector<float>& src = *data_;
    size_t at = (size_t(offsetSamples) * size_t(channels_)) % src.size();
    for (float& v : data) {
        v = src[at];
        at = (at + 1) % src.size();
    }
    return true;
}
