// Runs dotbend headless with a script in a temporary folder: the data folder, the script
// and the files the run writes all live there.
#pragma once

#include <gtest/gtest.h>

#include "app/DotbendProcess.h"

// A first run that plays Normal level 1 through its tutorial to the win popup.
inline const std::string kNormalLevelOne =
    "wait 3                    # the splash\n"
    "pressif Accept            # the consent question of a first run\n"
    "wait 1.5                  # the menu slides in\n"
    "press GotoSelectLevel 0   # Normal\n"
    "wait 1.5\n"
    "press OnClick 1\n"
    "wait 5                    # the fade, the card, the tutorial's introduction\n"
    "drag 6 8 2\nwait 1\n"
    "drag 8 18 14\nwait 1\n"
    "drag 16 18 22\nwait 1\n"
    "drag 6 16 10\n"
    "wait 3                    # the light sweep, 2 s, the win popup\n";

class ScriptFixture : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (work.path() / name).string(); }
    std::string DataDir() const { return Path("data"); }

    // Runs `script` headless with --seed 7 and --dump-state end.json (plus `extra`).
    ProcessResult RunScript(const std::string& script, std::vector<std::string> extra = {},
                            const std::string& dataDir = "") {
        work.Write("script.txt", script);
        std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", dataDir.empty() ? DataDir() : dataDir,
                                      "--script", Path("script.txt"), "--dump-state", Path("end.json")};
        args.insert(args.end(), extra.begin(), extra.end());
        return DotbendProcess::Run(args, work);
    }
    nlohmann::json EndState() const { return DotbendProcess::ReadJson(work.path() / "end.json"); }

    // The dump without the log lines that name the folders of this run.
    static nlohmann::json WithoutPaths(nlohmann::json state, const std::string& folder) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& line : state["log"])
            if (line.get<std::string>().find(folder) == std::string::npos) kept.push_back(line);
        state["log"] = kept;
        return state;
    }

    TempFolder work;
};
