// A running engine with a temporary assets folder, an in-memory settings store and the
// game's static data reset, for tests of the loaders and the saved progress.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"
#include "texts/LanguageManager.h"

class GameDataFixture : public ::testing::Test {
protected:
    GameDataFixture() {
        log.echoToStderr(false);
        engine.UseResources(std::make_unique<ResourceStore>(assets.path()));
        ResetGameData();
    }
    ~GameDataFixture() override { ResetGameData(); }

    static void ResetGameData() {
        GameManager::LevelDataDict.clear();
        GameManager::currenLevelModule.reset();
        GameManager::dataSave = DataSaveModule{};
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        LanguageManager::languageDict.clear();
    }

    // The text of the first warning or error in the log, or "".
    std::string FirstWarning() const {
        for (const auto& line : log.all())
            if (line.level != LogLevel::Info) return line.text;
        return "";
    }

    Log::Sink log;
    TempFolder assets;
    Engine engine;
};
