// Recordings of --record and --replay: the input of a run with the frame it was fed to, the
// seed, the screen size the positions are measured on, and the settings the run started
// from. A text file, one line per event, written as the run goes so a crash keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/Input.h"

// The pixel size the positions that follow are measured in (a window may be resized).
struct ScreenSize {
    int width = 1080, height = 1920;
    bool operator==(const ScreenSize&) const = default;
};

struct RecordedInput {
    int64_t frame = 0;  // fed to the input before this frame (0 is the first)
    std::variant<PointerEvent, Input::QueuedKey, ScreenSize> event;
};

struct Recording {
    using Setting = std::variant<std::string, int32_t>;
    std::string game;  // the version that made it
    uint64_t seed = 0;
    ScreenSize screen;                            // at the start
    std::map<std::string, Setting> settings;      // the settings store at the start
    std::vector<RecordedInput> inputs;            // in frame order
    std::optional<int64_t> frames;                // frames run; none when the run ended abruptly

    // Frames a replay runs: the recorded count, or up to the last input of a cut-off file.
    int64_t framesToReplay() const;
};

// Writes a recording as the run goes.
class RecordingWriter {
public:
    // False with a reason when the file cannot be made.
    bool Open(const std::string& path, const Recording& header, std::string* error);
    void Add(const RecordedInput& input);
    // The closing line with the number of frames run.
    void Finish(int64_t frames);

private:
    std::ofstream out_;
};

// A recording of hours of play is a few megabytes; a larger file is refused before it is
// read whole.
constexpr size_t kMaxRecordingBytes = size_t(64) << 20;
// Reads a recording; none with a reason naming the line when the file is not one. A leading
// UTF-8 byte-order mark is skipped.
std::optional<Recording> ReadRecording(const std::string& path, std::string* error,
                                       size_t limit = kMaxRecordingBytes);
