// The monkey's command line: runs seeded sessions of random play and prints sessions, frames,
// wins and faults; each fault with its seed and the input that led to it. Exit status 1 when
// a fault was found, 2 for a bad command line.
//
//   dotbend_monkey [--sessions N] [--seed FIRST] [--seconds GAME_SECONDS] [--assets DIR] [--trace]
//
// Without --sessions, DOTBEND_MONKEY_SESSIONS (or 30) sessions run. Session i uses seed
// FIRST + i, so `--seed S --sessions 1` replays session S exactly.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey/Monkey.h"

namespace {

constexpr size_t kInputsShown = 40;  // the last inputs before the first fault

int Usage(const char* why) {
    std::fprintf(stderr, "dotbend_monkey: %s\nusage: dotbend_monkey [--sessions N] [--seed FIRST] "
                         "[--seconds GAME_SECONDS] [--assets DIR] [--trace]\n", why);
    return 2;
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && out >= 0;
}

void Report(const MonkeySession& s) {
    std::printf("seed %llu: %zu fault(s) in %lld frames\n", static_cast<unsigned long long>(s.seed), s.faults.size(),
                static_cast<long long>(s.frames));
    for (const std::string& f : s.faults) std::printf("  %s\n", f.c_str());
    // The inputs up to the first fault's frame; the seed replays the whole session.
    const long long faultFrame = std::atoll(s.faults.front().c_str() + 6);
    size_t end = 0;
    while (end < s.inputs.size() && std::atoll(s.inputs[end].c_str()) <= faultFrame) ++end;
    const size_t begin = end > kInputsShown ? end - kInputsShown : 0;
    std::printf("  inputs %zu to %zu of %zu (frame, input):\n", begin + 1, end, s.inputs.size());
    for (size_t i = begin; i < end; ++i) std::printf("    %s\n", s.inputs[i].c_str());
    std::printf("  replay: dotbend_monkey --seed %llu --sessions 1\n", static_cast<unsigned long long>(s.seed));
}

}  // namespace

int main(int argc, char** argv) {
    MonkeyOptions options;
    options.textAssets = DOTBEND_BINARY_DIR "/assets";
    if (const char* env = std::getenv("DOTBEND_MONKEY_SESSIONS")) options.sessions = std::atoi(env);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= argc) return Usage(("missing value after " + arg).c_str());
        double value = 0;
        const char* next = argv[++i];
        if (arg == "--assets") {
            options.assets = next;
        } else if (!ParseNumber(next, value)) {
            return Usage(("not a number after " + arg + ": " + next).c_str());
        } else if (arg == "--sessions") {
            options.sessions = int(value);
        } else if (arg == "--seed") {
            options.firstSeed = uint64_t(value);
        } else if (arg == "--seconds") {
            options.sessionSeconds = float(value);
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }

    long long frames = 0, wins = 0, waysHome = 0, faults = 0;
    for (int i = 0; i < options.sessions; ++i) {
        const MonkeySession s = RunMonkeySession(options.firstSeed + uint64_t(i), options);
        frames += s.frames;
        wins += s.wins;
        waysHome += s.waysHome;
        faults += static_cast<long long>(s.faults.size());
        if (!s.faults.empty()) Report(s);
        std::fflush(stdout);
    }
    std::printf("monkey: sessions %d, frames %lld, wins %lld, ways home %lld, faults %lld\n", options.sessions, frames,
                wins, waysHome, faults);
    return faults ? 1 : 0;
}
