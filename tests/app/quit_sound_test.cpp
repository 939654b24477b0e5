// Quitting as the speakers hear it: the real game with SDL's disk audio driver, which writes
// what the device plays to a file. The music glides to silence before the device closes
// instead of stopping mid-wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/DotbendProcess.h"

namespace {

// The left side of the float stereo the device got.
std::vector<float> LeftOf(const std::string& bytes) {
    std::vector<float> stereo(bytes.size() / sizeof(float));
    std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(QuitSound, TheMusicFadesOutBeforeTheDeviceCloses) {
    TempFolder work;
    const auto script = work.path() / "menu.txt";
    std::ofstream(script) << "wait 3\npressif Accept\nwait 2\n";
    const auto raw = work.path() / "mix.raw";
    std::vector<std::string> env = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()};
    for (const std::string& e : DotbendProcess::OffscreenWindow()) env.push_back(e);
    const ProcessResult run =
        DotbendProcess::Run({"--data-dir", (work.path() / "data").string(), "--script", script.string()}, work, env);
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<float> heard = LeftOf(TempFolder::Read(raw));
    while (!heard.empty() && heard.back() == 0.0f) heard.pop_back();
    constexpr size_t kMs = 48;  // frames at the mixer's rate
    ASSERT_GT(heard.size(), 1000 * kMs) << "the menu's music was heard";
    const float playing = Peak(heard, heard.size() - 200 * kMs, heard.size() - 100 * kMs);
    EXPECT_GT(playing, 0.02f) << "the music plays up to the end";
    EXPECT_LT(Peak(heard, heard.size() - kMs, heard.size()), 0.1f * playing) << "its last millisecond";
}

}  // namespace
