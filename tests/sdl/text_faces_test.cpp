// Every character of every shipped text has a face to draw it: the game's own for Latin, Noto
// Sans and Noto Sans CJK for the rest (as the desktop has them from Debian's font packages).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "data/Language.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlText.h"

namespace {

std::string Hex(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += " U+" + std::to_string(uint32_t(c));
    return out;
}

TEST(TextFaces, DrawEveryCharacterOfEveryShippedText) {
    Log::Sink log;
    log.echoToStderr(false);
    SdlText text(nullptr, std::string(DOTBEND_BINARY_DIR) + "/assets/fonts");
    for (const LanguageInfo& info : kLanguages) {
        text.SetLanguage(std::string(info.tag));
        std::ifstream in(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets/Language" / (std::string(info.identifier) + ".json"));
        const auto table = nlohmann::json::parse(in);
        for (const auto& entry : table["text"])
            for (bool bold : {false, true})
                EXPECT_EQ(text.Uncovered(entry.get<std::string>(), bold), U"")
                    << info.identifier << (bold ? " bold" : "") << ": no face for" << Hex(text.Uncovered(entry, bold));
    }
    // What the game's code adds: the tutorial's arrows; and symbols a text may hold.
    EXPECT_EQ(text.Uncovered("←→↑↓…✓♪©", false), U"");
    EXPECT_EQ(text.Uncovered("\U0001F600", false), U"\U0001F600");  // no colour emoji face: said, not hidden
}

}  // namespace
