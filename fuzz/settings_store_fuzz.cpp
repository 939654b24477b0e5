// The settings file: whatever bytes it holds, the store starts; a file moved aside or copied is
// byte-identical to what was there, and what the store saves reads back as the same values,
// without a copy made again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/prefs/FileSettingsStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const fs::path folder = ScratchFolder() / "data";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    WriteFile(file, content);

    QuietLog quiet;
    std::map<std::string, MemorySettingsStore::Value> values;
    {
        FileSettingsStore store(file);
        if (!store.movedAside().empty()) {
            FUZZ_CHECK(ReadFile(store.movedAside()) == content, "the file moved aside differs");
            FUZZ_CHECK(store.values().empty(), "values read from a file moved aside");
        }
        if (!store.keptCopy().empty()) FUZZ_CHECK(ReadFile(store.keptCopy()) == content, "the kept copy differs");
        FUZZ_CHECK(!quiet.sink.all().empty() || (store.movedAside().empty() && store.keptCopy().empty()),
                   "a file moved or copied without a warning");
        store.SetInt("fuzz.saved", 1);
        store.Save();
        values = store.values();
    }
    const size_t lines = quiet.sink.all().size();
    FileSettingsStore reread(file);
    FUZZ_CHECK(reread.values() == values, "save then reload changed the values");
    FUZZ_CHECK(reread.movedAside().empty(), "the store's own file was moved aside");
    FUZZ_CHECK(reread.keptCopy().empty(), "the store's own file was copied aside again");
    // Values of a kind the store cannot read stay in the file, and are named at every start.
    for (size_t i = lines; i < quiet.sink.all().size(); ++i)
        FUZZ_CHECK(quiet.sink.all()[i].text.find("values of an unknown kind") != std::string::npos,
                   "the store's own file gave a warning: " + quiet.sink.all()[i].text);
    return 0;
}
