// A text table read as the start-up does: a table with a text for every key, or a
// ContentError naming the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = "Language/English.json";
    try {
        const LanguageDataModule table = LoadDataControl::ReadLanguageTable(text, file);
        FUZZ_CHECK(table.text.size() >= table.key.size(), "a key without its text passed");
    } catch (const ContentError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind(file + ": ", 0) == 0, e.what());
    }
    return 0;
}
