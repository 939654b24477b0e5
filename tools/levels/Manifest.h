// The manifest beside the levels: per mode and level, the solver's least bend count for drawing
// the goal exactly (or the bound it proved), the hint length and the measured depth. The verifier checks the levels against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace levels {

struct ManifestEntry {
    Mode mode = Mode::Normal;
    int level = 0;
    bool proven = false;   // leastBends is the least count; otherwise only lowerBound is proved
    int leastBends = -1;
    int lowerBound = 0;
    int hintLength = 0;
    int depth = -1;        // MeasureDepth's score; -1 when not measured
    // How hard the level plays: the least count, or the hint length where only a bound is known.
    int Difficulty() const { return proven ? leastBends : hintLength; }
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    const ManifestEntry* Find(Mode mode, int level) const;
};

std::optional<Manifest> ParseManifest(const std::string& text, std::string& error);
std::string WriteManifest(const Manifest& manifest);

}  // namespace levels
