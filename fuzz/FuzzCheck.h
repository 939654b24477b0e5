// What the fuzz targets share: a failed property stops the run with a message, and a scratch
// folder in memory (when the machine has one) for the readers that take files.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

// Like assert, but kept in optimised builds; libFuzzer saves the input that broke it.
#define FUZZ_CHECK(condition, message)                                                 \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "property failed: %s\n  %s\n", #condition,           \
                         std::string(message).c_str());                                \
            std::abort();                                                              \
        }                                                                              \
    } while (false)

// A folder of this process's own, made once; /dev/shm keeps the many small writes off the disk.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                          : std::filesystem::temp_directory_path();
        std::string pattern = (base / "dotbend-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::error_code ec; std::filesystem::remove_all(ScratchFolder(), ec); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps the log of a run quiet; the properties read what it caught.
struct QuietLog {
    QuietLog() { sink.echoToStderr(false); }
    Log::Sink sink;
};
