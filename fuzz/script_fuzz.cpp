// The --script parser: a list of commands within the run's bounds, or an error on a line that
// exists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/RunLimits.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Newlines plus one, so a last line without a newline counts and empty text has one line.
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    const ParsedScript parsed = ParseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        FUZZ_CHECK(error->line >= 1 && error->line <= lines, error->message);
        FUZZ_CHECK(!error->message.empty(), "an error without a reason");
        return 0;
    }
    int64_t total = 0;
    int previous = 0;
    for (const ScriptCommand& c : std::get<std::vector<ScriptCommand>>(parsed)) {
        // Starting from 0, the strict comparison demands a first line of at least 1 and no two
        // commands on one line.
        FUZZ_CHECK(c.line > previous && c.line <= lines, c.text);
        previous = c.line;
        FUZZ_CHECK(c.frames >= 0 && c.frames <= kMaxRunFrames, c.text);
        // Each command may reach the bound by itself, so the sum is kept in 64 bits, where many
        // long waits cannot overflow it.
        total += c.frames;
    }
    FUZZ_CHECK(total <= kMaxRunFrames, "the script runs past the bound");
    return 0;
}
