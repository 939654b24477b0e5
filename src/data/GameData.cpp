// The one copy of the game-wide data, and the saving of its record.
#include "data/GameData.h"

#include "platform/core/Engine.h"
#include "platform/json/RecordJson.h"
#include "platform/prefs/SettingsStore.h"

GameData gameData;

void SaveGameData() {
    SettingsStore& prefs = Engine::Current().prefs();
    prefs.SetString("Data", ToJson(gameData.dataSave));
    prefs.Save();
}
