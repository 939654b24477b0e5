// Merging the members of the settings file key by key.
#include "platform/prefs/SettingsMerge.h"

#include <set>

namespace {

const nlohmann::json* Find(const SettingsMembers& members, const std::string& key) {
    const auto it = members.find(key);
    return it == members.end() ? nullptr : &it->second;
}

// Two absent values are the same, and an absent one differs from any present one, so additions and
// deletions count as changes.
bool Same(const nlohmann::json* a, const nlohmann::json* b) { return a && b ? SameSetting(*a, *b) : a == b; }

}  // namespace

bool SameSetting(const nlohmann::json& a, const nlohmann::json& b) {
    // 1 and 1.0 are equal to the JSON library, but only 1 is a setting the game reads.
    const bool bothWhole = a.is_number_integer() && b.is_number_integer();
    // The library stores whole numbers as signed or unsigned; `bothWhole` lets a 5 of either type
    // match.
    return (bothWhole || a.type() == b.type()) && a == b;
}

SettingsMembers MergeMembers(const SettingsMembers& base, const SettingsMembers& mine, const SettingsMembers& theirs,
                             const std::map<std::string, SettingsStore::Merger>& mergers) {
    std::set<std::string> keys;
    // The keys of all three are needed, as a key may be present in just one.
    for (const auto* members : {&base, &mine, &theirs})
        for (const auto& entry : *members) keys.insert(entry.first);
    SettingsMembers merged;
    for (const auto& key : keys) {
        const nlohmann::json* b = Find(base, key);
        const nlohmann::json* m = Find(mine, key);
        const nlohmann::json* t = Find(theirs, key);
        const nlohmann::json* kept = m;
        // With base 1, mine 1 and theirs 2, the result is 2; with mine 3 it is 3. If mine is
        // absent, `kept` stays null and the key is left out, even though theirs has 2.
        if (Same(m, b)) {
            kept = t;
        } else if (m && t && m->is_string() && t->is_string()) {
            if (const auto merger = mergers.find(key); merger != mergers.end()) {
                merged[key] = merger->second(b && b->is_string() ? b->get<std::string>() : std::string(),
                                             m->get<std::string>(), t->get<std::string>());
                continue;
            }
        }
        if (kept) merged[key] = *kept;
    }
    return merged;
}
