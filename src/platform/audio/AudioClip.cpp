// Clips made from raw samples; copy-on-write buffers keep playing sounds stable.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

// Builds clips once their counts are checked, and turns floats into the stored 16-bit values and
// back. The factories log bad counts and return null before any constructor runs, so the divisions
// there work on positive counts. A clip has either data_ or read_, never both, and streamed()
// tells which. GetData checks its span and leaves the work to Read, which goes round the clip;
// SetData refuses streamed clips, and for others fills a private copy and then swaps it in.
int16_t ToPcm(float sample) {
    return int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * kPcmScale));
}

std::vector<int16_t> ToPcm(std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    // The lambda picks the single-sample overload; the bare name ToPcm would be ambiguous as an
    // argument to transform.
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) { return ToPcm(s); });
    return pcm;
}

namespace {

// The length is a long long so that FromPcm can pass the result of a size_t division without
// narrowing it. Zero is refused along with negative counts, because later code divides by the
// channels and takes remainders by the length.
bool CheckCounts(const std::string& name, long long lengthSamples, int channels, int frequency) {
    if (lengthSamples > 0 && channels > 0 && frequency > 0) return true;
    Log::Error("AudioClip " + name + ": length " + std::to_string(lengthSamples) + ", channels " +
               std::to_string(channels) + " and frequency " + std::to_string(frequency) +
               " must all be positive");
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (!CheckCounts(name, lengthSamples, channels, frequency)) return nullptr;
    // Both counts are widened before they are multiplied: 1,500,000,000 frames of 2 channels are
    // 3,000,000,000 values, more than an int holds.
    std::vector<int16_t> silence(size_t(lengthSamples) * size_t(channels), 0);
    return std::make_shared<AudioClip>(std::move(name), std::move(silence), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples,
                                              int channels, int frequency) {
    // The length is worked out before CheckCounts runs, so the channel count is tested here first
    // to avoid dividing by zero; length 0 then makes the check fail.
    if (!CheckCounts(name, channels > 0 ? (long long)(samples.size() / size_t(channels)) : 0, channels, frequency))
        return nullptr;
    // The division above rounds down, so 5 samples in 2 channels pass as 2 frames; the remainder
    // of 1 is what gives them away.
    if (samples.size() % size_t(channels) != 0) {
        Log::Error("AudioClip " + name + ": " + std::to_string(samples.size()) +
                   " samples are not whole frames of " + std::to_string(channels) + " channels");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::CreateStreamed(std::string name, int lengthSamples, int channels,
                                                     int frequency, Reader read) {
    if (!CheckCounts(name, lengthSamples, channels, frequency)) return nullptr;
    // streamed() goes by read_ alone, so a clip made with an empty reader would count as held
    // whole while having no data_.
    if (!read) {
        Log::Error("AudioClip " + name + ": a streamed clip needs a reader to make its samples");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency, std::move(read));
}

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency, Reader read)
    : name_(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      read_(std::move(read)) {}

// Members are initialised in the order they are declared, samples_ before data_, so the size is
// read before the vector is moved away.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(int(samples.size() / size_t(channels))),
      channels_(channels),
      frequency_(frequency),
      data_(std::make_shared<const std::vector<int16_t>>(std::move(samples))) {}

// Only the amount is limited, to one lap, so that no value is visited twice. The offset has no
// upper limit, as the callers wrap it: a stereo clip of 4 frames accepts 8 values at frame 3.
bool AudioClip::CheckSpan(size_t count, int offsetSamples, const char* what) const {
    const size_t values = size_t(samples_) * size_t(channels_);
    if (offsetSamples >= 0 && count <= values) return true;
    Log::Error("AudioClip " + name_ + ": " + what + " of " + std::to_string(count) +
               " values at frame " + std::to_string(offsetSamples) + " does not fit a clip of " +
               std::to_string(values) + " values");
    return false;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (streamed()) {
        Log::Error("AudioClip " + name_ + ": a streamed clip makes its own samples; SetData does not change them");
        return false;
    }
    if (!CheckSpan(data.size(), offsetSamples, "SetData")) return false;
    // The whole buffer is copied because data may cover only part of it, and the values outside
    // that part must stay.
    auto copy = std::make_shared<std::vector<int16_t>>(*data_);
    const size_t size = copy->size();
    // The offset counts frames and the position counts values: with 4 stereo frames, offset 5
    // gives 10 % 8 = 2, the left value of frame 1.
    size_t at = (size_t(offsetSamples) * size_t(channels_)) % size;
    for (float v : data) {
        (*copy)[at] = ToPcm(v);
        at = (at + 1) % size;
    }
    data_ = std::move(copy);
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (!CheckSpan(data.size(), offsetSamples, "GetData")) return false;
    Read(offsetSamples, data);
    return true;
}

void AudioClip::Read(long long offsetSamples, std::span<float> data) const {
    const long long frames = samples_;
    // In C++ the remainder keeps the sign of the offset, hence the second step: with 100 frames,
    // -30 stays -30, becomes 70 and stays 70.
    long long frame = ((offsetSamples % frames) + frames) % frames;
    if (read_) {
        // The reader is asked for stretches inside the clip: one up to its end, then on from its start.
        for (size_t done = 0; done < data.size();) {
            // For a mono clip of 100 frames, 50 values from frame 70 are read as 30 from frame 70
            // and then 20 from frame 0.
            const size_t n = std::min(data.size() - done, size_t(frames - frame) * size_t(channels_));
            read_(int(frame), data.subspan(done, n));
            done += n;
            frame = 0;
        }
        return;
    }
    const std::vector<int16_t>& src = *data_;
    size_t at = size_t(frame) * size_t(channels_);
    for (float& v : data) {
        v = PcmToFloat(src[at]);
        at = (at + 1) % src.size();
    }
}
