// The --script parser: a list of commands within the run's bounds, or an error on a line that
// exists; a file past the size limit is refused whole, and a byte-order mark changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/RunLimits.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    const ParsedScript parsed = ParseScript(text);
    // A byte-order mark before it changes nothing.
    const ParsedScript marked = ParseScript("\xEF\xBB\xBF" + text);
    if (text.rfind("\xEF\xBB\xBF", 0) != 0) FUZZ_CHECK(marked.index() == parsed.index(), "a byte-order mark changed the parse");
    // The size limit of script files: below it the whole file is refused, at or above it read.
    const std::string file = (ScratchFolder() / "input.txt").string();
    WriteFile(file, text);
    const size_t limit = size == 0 ? 0 : size_t(data[0]) * 4;
    const ParsedScript read = ReadScript(file, limit);
    const auto* refused = std::get_if<ScriptError>(&read);
    FUZZ_CHECK((refused && refused->line == 0) == (size > limit), "the limit of " + std::to_string(limit) + " bytes");
    if (size <= limit) FUZZ_CHECK(read.index() == parsed.index(), "the file reads unlike its text");
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        FUZZ_CHECK(error->line >= 1 && error->line <= lines, error->message);
        FUZZ_CHECK(!error->message.empty(), "an error without a reason");
        return 0;
    }
    int64_t total = 0;
    int previous = 0;
    for (const ScriptCommand& c : std::get<std::vector<ScriptCommand>>(parsed)) {
        FUZZ_CHECK(c.line > previous && c.line <= lines, c.text);
        previous = c.line;
        FUZZ_CHECK(c.frames >= 0 && c.frames <= kMaxRunFrames, c.text);
        total += c.frames;
    }
    FUZZ_CHECK(total <= kMaxRunFrames, "the script runs past the bound");
    return 0;
}
