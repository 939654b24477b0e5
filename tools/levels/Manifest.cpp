// Reading and writing the level manifest (JSON, one entry per level).
#include "levels/Manifest.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace levels {

// Converts the manifest between JSON text and a list of entries, and looks entries up by mode and
// level. Find scans linearly and returns the first match as a pointer into the entries vector, so
// the pointer lasts only until that vector changes. ParseManifest accepts a mode by either
// spelling that ParseMode knows and gives up at the first bad entry, while WriteManifest writes
// the mode's name. Unknown values survive a round trip: an unproven count is written as null and
// an unmeasured depth is left out.
const ManifestEntry* Manifest::Find(Mode mode, int level) const {
    for (const ManifestEntry& e : entries)
        if (e.mode == mode && e.level == level) return &e;
    return nullptr;
}

std::optional<Manifest> ParseManifest(const std::string& text, std::string& error) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // The order of these tests matters: indexing a const JSON object with a missing key is
    // undefined, so contains has to come before root["levels"].
    if (root.is_discarded() || !root.is_object() || !root.contains("levels") || !root["levels"].is_array()) {
        error = "the manifest is not an object with a \"levels\" array";
        return std::nullopt;
    }
    Manifest manifest;
    for (const nlohmann::json& item : root["levels"]) {
        ManifestEntry e;
        if (!item.is_object() || !item.contains("mode") || !item["mode"].is_string()) {
            error = "a manifest entry has no mode";
            return std::nullopt;
        }
        const auto mode = ParseMode(item["mode"].get<std::string>());
        if (!mode) {
            error = "unknown mode " + item["mode"].dump();
            return std::nullopt;
        }
        e.mode = *mode;
        // These three are required, and checking them together here lets the get calls below run
        // without a type error being thrown.
        for (const char* key : {"level", "lower_bound", "hint_length"}) {
            if (!item.contains(key) || !item[key].is_number_integer()) {
                error = std::string("a manifest entry has no integer ") + key;
                return std::nullopt;
            }
        }
        e.level = item["level"].get<int>();
        e.lowerBound = item["lower_bound"].get<int>();
        e.hintLength = item["hint_length"].get<int>();
        // Null or absent means the search did not finish: proven stays false, leastBends stays -1
        // and Difficulty falls back to the hint length.
        if (item.contains("least_bends") && item["least_bends"].is_number_integer()) {
            e.proven = true;
            e.leastBends = item["least_bends"].get<int>();
        }
        // Without an integer here depth keeps its default of -1, which WriteManifest takes as the
        // sign to omit the member. A depth of 0 is a real score and is written.
        if (item.contains("depth") && item["depth"].is_number_integer()) e.depth = item["depth"].get<int>();
        manifest.entries.push_back(e);
    }
    return manifest;
}

std::string WriteManifest(const Manifest& manifest) {
    // One entry per line keeps the file easy to read and to diff.
    std::ostringstream out;
    // This text is for human readers; ParseManifest looks only at the levels member.
    out << "{\n  \"about\": \"least_bends: fewest bends that win by drawing the goal figure exactly (solver, "
           "complete search); where the search was cut short it is null and lower_bound is what the solver proved. "
           "depth: 0 (any order of bends, any obvious bend works) to 100. Re-run: dotbend_levels manifest\",\n";
    out << "  \"levels\": [\n";
    for (std::size_t i = 0; i < manifest.entries.size(); ++i) {
        const ManifestEntry& e = manifest.entries[i];
        out << "    {\"mode\": \"" << GameModeName(e.mode) << "\", \"level\": " << e.level << ", \"least_bends\": ";
        if (e.proven) out << e.leastBends; else out << "null";
        out << ", \"lower_bound\": " << e.lowerBound << ", \"hint_length\": " << e.hintLength;
        if (e.depth >= 0) out << ", \"depth\": " << e.depth;
        // JSON allows no trailing comma, so the last entry gets none. Comparing i + 1 with the
        // size avoids subtracting from an unsigned size.
        out << "}"
            << (i + 1 < manifest.entries.size() ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
    return out.str();
}

}  // namespace levels
