// The game's files read from a temporary assets folder, for tests of the loaders and the
// saved progress.
#pragma once

#include <string>

#include "support/GameFixture.h"

class GameDataFixture : public GameFixture {
protected:
    GameDataFixture() { UseTempAssets(); }

    // The text of the first warning or error in the log, or "".
    std::string FirstWarning() const {
        for (const auto& line : log.all())
            if (line.level != LogLevel::Info) return line.text;
        return "";
    }
};
