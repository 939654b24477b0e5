// The three-way merge of a save: what this copy of the game changed since it last read the
// settings file goes over what another copy wrote there in the meantime.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/SettingsStore.h"

using SettingsMembers = std::map<std::string, nlohmann::json>;

// Equal as settings: of the same kind (a whole number however it is stored) and value.
bool SameSetting(const nlohmann::json& a, const nlohmann::json& b);

// For each key: unchanged here since `base` (the file as last read), the file's value now
// (`theirs`); changed here, this store's own (`mine`, absent when deleted here), or for text
// with a merger what the merger makes of the three (it keeps what only the file has).
SettingsMembers MergeMembers(const SettingsMembers& base, const SettingsMembers& mine, const SettingsMembers& theirs,
                             const std::map<std::string, SettingsStore::Merger>& mergers);
