// A level file read and checked as the start-up does: it loads and passes the board's checks,
// or fails with a ContentError naming the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "flow/GameManager.h"
#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = "LevelData/DoubleMode/Level_07.json";
    GameManager::LevelDataDict.clear();
    try {
        LoadDataControl::InitLevelData(GameMode::Double, 7, text, file);
        const LevelModule& level = *GameManager::LevelDataDict.at(GameMode::Double).at(7);
        LoadDataControl::ValidateLevel(level, file);
        // An entry may carry more numbers than its readers use; only the two ends are dots.
        for (const auto* lines : {&level.goal_line, &level.init_line})
            for (const auto& segment : *lines)
                for (std::size_t k = 0; k < 2; ++k)
                    FUZZ_CHECK(segment[k] >= 0 && segment[k] <= 24, "a dot id outside the grid passed");
    } catch (const ContentError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind(file + ": ", 0) == 0, e.what());
    }
    GameManager::LevelDataDict.clear();
    GameManager::currenLevelModule.reset();
    return 0;
}
