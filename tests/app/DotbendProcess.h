// Runs the real dotbend executable (no shell) with a temporary folder for its data and its
// files, and gives back its exit status, its output and its state dumps.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

struct ProcessResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out, err;
};

class DotbendProcess {
public:
    static std::string Binary() { return std::string(DOTBEND_BINARY_DIR) + "/dotbend"; }

    // The environment of a run with an offscreen SDL window (no display needed).
    static std::vector<std::string> OffscreenWindow() {
        return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                "SDL_FRAMEBUFFER_ACCELERATION=0", "LP_NUM_THREADS=0"};
    }

    // Runs dotbend with `args` (and `env` added to this process's environment); standard
    // output and error go to files in `work`.
    static ProcessResult Run(const std::vector<std::string>& args, const TempFolder& work,
                             const std::vector<std::string>& env = {}) {
        return Wait(Start(args, work, env));
    }

    // A run that goes on beside the test until Wait. `name` tells the files of its output
    // apart from another run's in the same folder.
    struct Running {
        pid_t pid = -1;
        std::string outPath, errPath;
    };
    static Running Start(const std::vector<std::string>& args, const TempFolder& work,
                         const std::vector<std::string>& env = {}, const std::string& name = "") {
        Running running;
        running.outPath = (work.path() / (name + "stdout.txt")).string();
        running.errPath = (work.path() / (name + "stderr.txt")).string();
        std::vector<std::string> all{Binary()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> environment(env);
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, running.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, running.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int spawned = posix_spawn(&running.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0] << " (build the dotbend target first)";
            running.pid = -1;
        }
        return running;
    }
    static ProcessResult Wait(const Running& running) {
        ProcessResult result;
        if (running.pid < 0) return result;
        int wstatus = 0;
        waitpid(running.pid, &wstatus, 0);
        if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
        result.out = TempFolder::Read(running.outPath);
        result.err = TempFolder::Read(running.errPath);
        return result;
    }

    static nlohmann::json ReadJson(const std::filesystem::path& file) {
        auto json = nlohmann::json::parse(TempFolder::Read(file), nullptr, false);
        EXPECT_FALSE(json.is_discarded()) << "not JSON: " << file;
        return json;
    }
};
