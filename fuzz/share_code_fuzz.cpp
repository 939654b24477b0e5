// A share code as a player types, pastes or follows it in a link: it is refused with a reason
// and no level, or it reads as a playable level whose own code reads back as the same level.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "levels/ShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ShareCodeRead read = ReadShareCode(text);
    if (read.error != ShareCodeError::None) {
        FUZZ_CHECK(!read.level, "a refused code came with a level");
        FUZZ_CHECK(!ShareCodeProblem(read).empty(), "a refused code has no reason");
        return 0;
    }
    FUZZ_CHECK(read.level.has_value(), "an accepted code has no level");
    FUZZ_CHECK(ImpossibleReason(*read.level).empty(), "an accepted code makes a level that cannot be played");
    const auto again = MakeShareCode(*read.level);
    FUZZ_CHECK(again.has_value(), "an accepted level has no code of its own");
    FUZZ_CHECK(again->size() <= kShareCodeMaxLength, "a code longer than 24 signs");
    FUZZ_CHECK(ReadShareCode(*again).level == read.level, "the level's own code reads as another level");
    return 0;
}
