// Runs a parsed script through the frame driver: every press, drag and tap becomes pointer
// input at world positions, exactly as a finger would give it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"

class Engine;
class FrameDriver;

class ScriptRunner {
public:
    // Writes a PNG of the scene now; false with a reason (no window, a failed write).
    using Screenshot = std::function<bool(const std::string& path, std::string* error)>;
    // Writes the state JSON now; false with a reason.
    using Dump = std::function<bool(const std::string& path, std::string* error)>;

    ScriptRunner(Engine& engine, FrameDriver& driver, Dump dump, Screenshot shot)
        : engine_(engine), driver_(driver), dump_(std::move(dump)), shot_(std::move(shot)) {}

    // Runs the commands in order; the first that cannot be carried out ends the run with an
    // error naming its line. A closed window ends it quietly.
    std::optional<ScriptError> Run(const std::vector<ScriptCommand>& commands);

private:
    // False once the window has closed.
    bool Frames(int64_t count);
    std::optional<std::string> Execute(const ScriptCommand& c);
    std::optional<std::string> Drag(const ScriptCommand& c);

    Engine& engine_;
    FrameDriver& driver_;
    Dump dump_;
    Screenshot shot_;
    bool closed_ = false;
};
