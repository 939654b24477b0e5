// Renders every synthesised clip of the sound bank to a 16-bit WAV file, to listen to or to
// measure (sox FILE -n stat), and prints how long the synthesis took with a few figures.
//   render_sounds [OUT_DIR]     (default: ./sounds)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/SoundBank.h"

namespace {

void Put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    f.write(b, 2);
}

void Put32(std::ofstream& f, uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    // Read as a player hears it: a streamed clip (the music) is made here, whole.
    std::vector<float> floats(size_t(clip.samples()) * size_t(clip.channels()));
    clip.GetData(floats, 0);
    const std::vector<int16_t> samples = ToPcm(floats);
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = uint32_t(samples.size() * 2);
    const uint16_t channels = uint16_t(clip.channels());
    const uint32_t rate = uint32_t(clip.frequency());
    f.write("RIFF", 4);
    Put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * 2);
    Put16(f, uint16_t(channels * 2));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, bytes);
    for (int16_t v : samples) Put16(f, uint16_t(v));
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const auto bank = SoundBank::Synthesize();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("synthesised %zu clips in %.1f ms\n", bank.size(), ms);
    int failures = 0;
    for (const auto& e : bank) {
        if (!e.clip) {
            std::fprintf(stderr, "no clip for type %d\n", int(e.type));
            ++failures;
            continue;
        }
        const auto path = dir / (e.clip->name() + ".wav");
        if (!WriteWav(path, *e.clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        std::printf("%-22s %6d Hz %7.3f s  %s\n", e.clip->name().c_str(), e.clip->frequency(),
                    e.clip->length(), path.c_str());
    }
    return failures == 0 ? 0 : 1;
}
