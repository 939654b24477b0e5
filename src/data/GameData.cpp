// The one copy of the game-wide data, and the saving of its record.
#include "data/GameData.h"

#include "platform/core/Engine.h"
#include "platform/json/RecordJson.h"

GameData gameData;

void SaveGameData() {
    SettingsStore& prefs = Engine::Current().prefs();
    prefs.SetString("Data", ToJson(gameData.dataSave));
    prefs.Save();
    // Another copy of the game may have saved meanwhile: the counters show both copies' gains.
    FromJson(prefs.GetString("Data", ""), gameData.dataSave);
}
