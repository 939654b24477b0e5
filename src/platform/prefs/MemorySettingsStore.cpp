// The in-memory settings store.
#include "platform/prefs/SettingsStore.h"

// Holds settings in one map of string-or-integer values, so setting a key replaces whatever kind
// it held before. Typed reads check both presence and kind before they fall back to the caller's
// default. Setters and deletion raise dirty_, and nothing here lowers it.
std::string MemorySettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

int32_t MemorySettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* i = std::get_if<int32_t>(&it->second);
    return i ? *i : defaultValue;
}

void MemorySettingsStore::SetInt(const std::string& key, int32_t value) {
    values_[key] = value;
    dirty_ = true;
}

// Either kind counts: after SetString("a", "5") this is true, yet HasInt("a") is false and
// GetInt("a", 7) returns 7.
bool MemorySettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

bool MemorySettingsStore::HasString(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

bool MemorySettingsStore::HasInt(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int32_t>(it->second);
}

void MemorySettingsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so dirty_ keeps its value.
    if (values_.erase(key) > 0) dirty_ = true;
}
