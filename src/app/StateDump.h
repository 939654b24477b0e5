// The state JSON of --dump-state and the script's `dump`: what the player would see and what
// the store keeps, read from the game's statics and components (never changed by reading,
// except that the list of clips played starts anew).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Log.h"

class Engine;

// `log` gives the last lines of the log.
nlohmann::ordered_json DumpState(Engine& engine, const Log::Sink& log);
// Writes the dump with one key per line; false with a reason when the file cannot be written.
bool WriteStateFile(const std::string& path, const nlohmann::ordered_json& state, std::string* error);
