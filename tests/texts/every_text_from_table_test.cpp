// Every text the player sees comes from the text table: with each table text marked, the
// menu, the level list, the board with its tutorial, the pause card, the shop, the house ads,
// the win card and the consent question show no word that is not marked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads_game/AdsGameFixture.h"
#include "looks/GameConfig.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialControl.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMark = "«";

class EveryText : public AdsGameTest {
protected:
    EveryText() {
        fs::copy(fs::path(DOTBEND_SOURCE_DIR) / "assets" / "LevelData", assets.path() / "LevelData",
                 fs::copy_options::recursive);
        auto table = nlohmann::json::parse(TempFolder::Read(fs::path(DOTBEND_SOURCE_DIR) / "assets/Language/English.json"));
        for (auto& text : table["text"]) text = std::string(kMark) + text.get<std::string>() + "»";
        assets.Write("Language/English.json", table.dump());
        UseTempAssets();
    }

    // The shown labels whose words are not the table's: numbers, and the game's own name, are
    // the same in every language.
    void ExpectEveryShownTextMarked(const std::string& where) {
        for (const auto& object : engine.objects()) {
            if (object->destroying() || !object->activeInHierarchy()) continue;
            const auto* label = object->GetComponent<Text>();
            if (!label || label->text.empty() || label->color.a <= 0) continue;
            const std::string& text = label->text;
            const bool numeric = text.find_first_not_of("0123456789/+-: ") == std::string::npos;
            const bool name = text == "dotbend";
            EXPECT_TRUE(numeric || name || text.find(kMark) != std::string::npos)
                << where << ": " << object->name() << " shows \"" << text << "\", not from the table";
        }
    }
};

TEST_F(EveryText, EveryShownTextComesFromTheTable) {
    Launch();
    Frames(30);
    ASSERT_TRUE(PopupUp());
    ExpectEveryShownTextMarked("consent");
    Press("Accept");
    Seconds(1.5f);
    ExpectEveryShownTextMarked("menu");

    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    ExpectEveryShownTextMarked("level list");
    Press("OnClick", "1");
    Seconds(4.0f);
    ASSERT_TRUE(GameConfig::instance->tutorialControl->haveTutorial);
    ExpectEveryShownTextMarked("tutorial");
    Seconds(2.5f);
    PressKey(Key::U);  // the keys show to a player who has used one; undo does nothing here
    ASSERT_TRUE(GameConfig::instance->tutorialControl->keyHint->gameObject()->activeInHierarchy());
    ExpectEveryShownTextMarked("tutorial step with its keys");

    GameManager::gameState(GameState::Pause);
    Seconds(1.0f);
    ExpectEveryShownTextMarked("pause");
    GameManager::gameState(GameState::Playing);
    Seconds(1.0f);

    GameManager::gameState(GameState::Shopping);
    Seconds(1.0f);
    ExpectEveryShownTextMarked("shop");
    Press("ShowVideo");
    Frames(5);
    ExpectEveryShownTextMarked("rewarded video");
    Frames(75);
    ExpectEveryShownTextMarked("rewarded video, earned");
    Press("CloseAd");
    Seconds(1.5f);

    GameManager::gameState(GameState::Win);
    Seconds(1.2f);
    ExpectEveryShownTextMarked("win");
}

}  // namespace
