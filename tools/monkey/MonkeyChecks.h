// The rules the monkey holds the game to, read from the game's own state around each frame:
// sane counters and frontiers, one pay-out per first win and only for a won board, a board
// whose segments, dots and undo lists agree, tutorials only in their level, and state,
// screens and music that agree.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "platform/core/Log.h"

class Engine;

class MonkeyChecks {
public:
    MonkeyChecks(Engine& engine, const Log::Sink& log) : engine_(engine), log_(log) {}

    // Before a frame: what that frame's changes are judged against.
    void Before();
    // After the frame: appends what is wrong now.
    void After(std::vector<std::string>& faults);
    // On the menu reached by the way home, once its slide has ended.
    void AtHome(std::vector<std::string>& faults) const;

    int wins() const { return wins_; }

private:
    struct Snapshot {
        GameState state = GameState::Menu;
        std::array<int32_t, 3> frontiers{};
        int32_t coins = 0;
        int32_t level = 0;
        int mode = 0;
        bool daily = false;    // the day's puzzle is in play
        size_t dailyDays = 0;  // days solved
        // The main scene's game manager; a new one may take the old one's address, so its
        // lifetime tells a load apart.
        const void* manager = nullptr;
        std::weak_ptr<const void> managerAlive;
    };
    static Snapshot Take();
    void CheckCounters(const Snapshot& now, std::vector<std::string>& faults) const;
    void CheckWin(const Snapshot& now, std::vector<std::string>& faults);
    void CheckBoard(std::vector<std::string>& faults) const;
    void CheckTutorial(std::vector<std::string>& faults) const;
    void CheckScreens(std::vector<std::string>& faults) const;
    void CheckLog(std::vector<std::string>& faults);

    Engine& engine_;
    const Log::Sink& log_;
    Snapshot before_;
    size_t logSeen_ = 0;
    int wins_ = 0;
};
