// The --replay reader: a recording within the run's bounds that writes back and reads again
// to the same inputs, or an error naming the file and a line that exists; past its size limit
// it is refused whole, and a byte-order mark before it changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/Recording.h"
#include "app/RunLimits.h"

namespace {

// Equal means the same length and the same entries in the same order. The variant index is
// compared before any field, so the std::get calls on b always find the alternative that a holds
// and cannot throw.
bool SameInputs(const std::vector<RecordedInput>& a, const std::vector<RecordedInput>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].frame != b[i].frame || a[i].event.index() != b[i].event.index()) return false;
        if (const auto* p = std::get_if<PointerEvent>(&a[i].event)) {
            const auto& q = std::get<PointerEvent>(b[i].event);
            if (p->kind != q.kind || p->fingerId != q.fingerId || !(p->position == q.position)) return false;
        } else if (const auto* k = std::get_if<Input::QueuedKey>(&a[i].event)) {
            const auto& l = std::get<Input::QueuedKey>(b[i].event);
            if (k->key != l.key || k->down != l.down) return false;
        } else if (std::get<ScreenSize>(a[i].event) != std::get<ScreenSize>(b[i].event)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string file = (ScratchFolder() / "input.rec").string();
    WriteFile(file, content);
    std::string error;
    // The size limit: below it the whole file is refused, at or above it read as it is.
    const size_t limit = size == 0 ? 0 : size_t(data[0]) * 4;
    const bool refused = !ReadRecording(file, &error, limit) && error.find("is larger than") != std::string::npos;
    FUZZ_CHECK(refused == (size > limit), "the limit of " + std::to_string(limit) + " bytes: " + error);
    // A byte-order mark before it changes nothing.
    WriteFile(file, "\xEF\xBB\xBF" + content);
    const auto marked = ReadRecording(file, &error);
    WriteFile(file, content);
    const auto recording = ReadRecording(file, &error);
    const bool markedAlready = content.rfind("\xEF\xBB\xBF", 0) == 0;
    FUZZ_CHECK(markedAlready || marked.has_value() == recording.has_value(), "a byte-order mark changed the reading");
    if (!recording) {
        FUZZ_CHECK(error.rfind(file + ":", 0) == 0, error);
        const std::string rest = error.substr(file.size() + 1);
        const int lines = int(std::count(content.begin(), content.end(), '\n')) + 1;
        if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9')
            FUZZ_CHECK(std::stoi(rest) >= 1 && std::stoi(rest) <= lines, error);
        return 0;
    }
    FUZZ_CHECK(recording->framesToReplay() >= 0 && recording->framesToReplay() <= kMaxRunFrames, "past the bound");
    for (const auto& input : recording->inputs) FUZZ_CHECK(input.frame >= 0 && input.frame < kMaxRunFrames, "past the bound");

    const std::string copy = (ScratchFolder() / "copy.rec").string();
    {
        RecordingWriter writer;
        FUZZ_CHECK(writer.Open(copy, *recording, &error), error);
        for (const auto& input : recording->inputs) writer.Add(input);
        if (recording->frames) writer.Finish(*recording->frames);
    }
    FUZZ_CHECK(markedAlready || SameInputs(marked->inputs, recording->inputs), "a byte-order mark changed the inputs");
    const auto again = ReadRecording(copy, &error);
    FUZZ_CHECK(again.has_value(), "a written recording does not read back: " + error);
    FUZZ_CHECK(again->seed == recording->seed && again->screen == recording->screen, "the header changed");
    FUZZ_CHECK(again->settings == recording->settings, "the settings changed");
    FUZZ_CHECK(again->frames == recording->frames, "the frame count changed");
    FUZZ_CHECK(SameInputs(again->inputs, recording->inputs), "the inputs changed");
    return 0;
}
