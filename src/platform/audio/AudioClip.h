// A sound: a name, a sampling frequency, a channel count and interleaved samples, made from
// raw samples and read back (Create, SetData, GetData). Samples are kept as 16-bit PCM, as a
// phone's sound files are: half the memory of floats, rounding far too quiet to hear. A
// streamed clip keeps none: its samples are made as a player needs them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Full scale of the stored samples: a float in -1..1 maps to -kPcmScale..kPcmScale.
constexpr float kPcmScale = 32767.0f;
// A float sample as stored: rounded, and limited to full scale (a louder one is clipped, not
// wrapped around into a crack).
int16_t ToPcm(float sample);
std::vector<int16_t> ToPcm(std::span<const float> samples);
inline float PcmToFloat(int16_t sample) { return float(sample) / kPcmScale; }

class AudioClip {
public:
    // Makes a streamed clip's interleaved samples from frame offsetSamples on; it is only asked
    // for stretches inside the clip, and gives the same samples for the same frames every time.
    using Reader = std::function<void(int offsetSamples, std::span<float> data)>;

    // A silent clip of lengthSamples frames per channel; null (with a logged error) when a
    // count is not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    // A clip holding these interleaved samples, taken over without a copy; null (with a
    // logged error) when the counts do not make whole, positive frames.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> samples,
                                              int channels, int frequency);
    // A streamed clip of lengthSamples frames whose samples `read` makes as they are needed;
    // null (with a logged error) when a count is not positive or there is no reader.
    static std::shared_ptr<AudioClip> CreateStreamed(std::string name, int lengthSamples, int channels,
                                                     int frequency, Reader read);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames per channel.
    int samples() const { return samples_; }
    float length() const { return float(samples_) / float(frequency_); }
    bool streamed() const { return bool(read_); }

    // Writes data (interleaved) from frame offsetSamples on; reads and writes past the end
    // wrap around to the start, as a looping clip would. False, with a logged error, for a
    // negative offset or more data than the clip holds, and for writing a streamed clip.
    bool SetData(std::span<const float> data, int offsetSamples);
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Interleaved samples from any frame on, wrapping past the end, without the checks:
    // what a player reads as it goes round a loop.
    void Read(long long offsetSamples, std::span<float> data) const;

    // The samples as they stand now (null for a streamed clip). Players keep this buffer while
    // they play, so a later SetData (which makes a new buffer) never changes a sound under the
    // audio thread.
    std::shared_ptr<const std::vector<int16_t>> buffer() const { return data_; }

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    AudioClip(std::string name, int lengthSamples, int channels, int frequency, Reader read);

private:
    bool CheckSpan(size_t count, int offsetSamples, const char* what) const;

    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::shared_ptr<const std::vector<int16_t>> data_;
    Reader read_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
