// The monkey: seeded sessions of random play on the real main scene (null backend, desktop
// ads network), with the game's invariants checked as it goes. A session replays exactly from
// its seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct MonkeyOptions {
    uint64_t firstSeed = 1;
    int sessions = 30;
    float sessionSeconds = 180;  // game time of one session
    // Where the level files and the text table come from; empty: the monkey's own small
    // levels beside the game's text table in `textAssets`.
    std::filesystem::path assets;
    std::filesystem::path textAssets;
    bool trace = false;  // print every input as it is given, with the game's state
};

struct MonkeySession {
    uint64_t seed = 0;
    int64_t frames = 0;
    int wins = 0;
    int waysHome = 0;  // times the monkey went back to the menu to prove there was a way
    std::vector<std::string> faults;
    std::vector<std::string> inputs;  // every input given, with its frame
};

MonkeySession RunMonkeySession(uint64_t seed, const MonkeyOptions& options);
