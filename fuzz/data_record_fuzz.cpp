// The saved progress under "Data": whatever the text, loading gives a playable record, keeps
// the text when it had to change anything, and what is saved reads back the same, quietly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/json/RecordJson.h"
#include "platform/prefs/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    QuietLog quiet;
    static Engine engine;  // one for the whole run; each input gets a fresh store
    auto owned = std::make_unique<MemorySettingsStore>();
    MemorySettingsStore& store = *owned;
    engine.UsePrefs(std::move(owned));
    store.SetString("Data", text);

    GameManager::LoadDataSave();
    const DataSaveModule& d = GameManager::dataSave;
    for (int32_t frontier : {d.normalLevelMax, d.copyLevelMax, d.doubleLevelMax})
        FUZZ_CHECK(frontier >= 1, "a frontier below 1 loaded");
    FUZZ_CHECK(d.hintCount >= 0 && d.coinCount >= 0, "a negative balance loaded");
    const bool warned = !quiet.sink.all().empty();
    if (warned) FUZZ_CHECK(store.GetString(GameManager::DamagedDataKey, "") == text, "damaged text not kept as it was");
    else FUZZ_CHECK(!store.HasKey(GameManager::DamagedDataKey), "text kept aside without a warning");

    const std::string first = ToJson(d);
    GameManager::SaveData();
    const size_t lines = quiet.sink.all().size();
    GameManager::LoadDataSave();
    FUZZ_CHECK(ToJson(GameManager::dataSave) == first, "save then load changed " + first);
    FUZZ_CHECK(quiet.sink.all().size() == lines, "the game's own record read back with a warning");
    GameManager::dataSave = DataSaveModule{};
    return 0;
}
