// Where the popups and level buttons put things, as the player sees them: the pause popup's
// controls clear of the board's bottom bar, the win card closing up on a replay, and done
// levels marked apart from the current one.
#include <string>

#include "flow/MainSceneFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

// A shown object's rectangle in world units (upright objects only).
Rect WorldBox(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Rect local = rect->rect();
    const Vector3 a = object.transform().TransformPoint({local.min.x, local.min.y, 0});
    const Vector3 b = object.transform().TransformPoint({local.max.x, local.max.y, 0});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ScreenLayout : public MainSceneFixture {
protected:
    GameObject& Named(const std::string& name) {
        GameObject* object = engine.FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // Copy mode's first level on the board (it has no tutorial).
    void PlayCopyLevel1(const std::string& record) {
        SavedRecord(record);
        BootToMenu();
        Press("GotoSelectLevel", "1");
        Seconds(1.2f);
        Press("OnClick", "1");
        Seconds(3.0f);
        ASSERT_EQ(GameManager::gameState(), GameState::Playing);
    }
};

TEST_F(ScreenLayout, ThePausePopupKeepsItsControlsClearOfTheBottomBar) {
    PlayCopyLevel1(R"({"copyLevelMax":1})");
    std::vector<Rect> bar;
    for (const char* control : {"Settings", "Undo", "Restart", "Hint"}) bar.push_back(WorldBox(Named(control)));
    Press("PauseButton");
    Seconds(1.2f);
    ASSERT_TRUE(Shown(PopupName::Pause));

    const Rect card = WorldBox(Named("PauseCard"));
    for (const char* control : {"ClickAD", "Continue", "Menu", "ChangeSoundStatus", "ChangeMusicStatus"}) {
        ASSERT_NE(Control(control), nullptr) << control;
        const Rect box = WorldBox(*Control(control));
        for (const Rect& circle : bar) EXPECT_FALSE(Overlap(box, circle)) << control << " lies over the bottom bar";
        EXPECT_TRUE(card.Contains(box.min) && card.Contains(box.max)) << control << " lies off the card";
    }
    EXPECT_GT(card.min.y, WorldBox(Named("BottomBar")).max.y) << "the card clears the bar";
}

// Where the completion line ends and the buttons begin, for a first win and for a replay.
struct WinLayout {
    bool band;
    float gap;          // from the completion line down to Next
    float cardHeight;
    float bottomRoom;   // from Share down to the card's edge
};

class WinCard : public ScreenLayout {
protected:
    // Wins the level on the board and measures the card once its pop has settled.
    WinLayout Win() {
        GameManager::gameState(GameState::Win);
        Seconds(1.5f);
        const Rect completed = WorldBox(Named("tCompleted")), next = WorldBox(Named("Next"));
        const Rect share = WorldBox(Named("Share")), card = WorldBox(Named("WinCard"));
        return {Named("CoinBand").GetComponent<Image>()->enabled(), completed.min.y - next.max.y, card.size().y,
                share.min.y - card.min.y};
    }
};

TEST_F(WinCard, AReplayWithoutTheCoinBandClosesUpTheCard) {
    PlayCopyLevel1(R"({"copyLevelMax":1})");
    const WinLayout first = Win();
    EXPECT_TRUE(first.band);
    EXPECT_TRUE(WinPopup().tCoinAddValue->enabled());

    // Back on the menu, the same level again: a replay pays nothing.
    GameManager::gameState(GameState::Menu);
    Seconds(1.2f);
    Press("GotoSelectLevel", "1");
    Seconds(1.2f);
    Press("OnClick", "1");
    Seconds(3.0f);
    const WinLayout replay = Win();
    EXPECT_FALSE(replay.band);
    EXPECT_FALSE(WinPopup().tCoinAddValue->enabled());
    // The band's room is gone from between the line and Next, and from the card's height.
    EXPECT_LT(replay.gap, first.gap - 1.4f);
    EXPECT_GT(replay.gap, 0.3f);
    EXPECT_NEAR(replay.cardHeight, first.cardHeight - (first.gap - replay.gap), 0.05f);
    EXPECT_NEAR(replay.bottomRoom, first.bottomRoom, 0.05f) << "the buttons keep their margin to the edge";
}

TEST_F(ScreenLayout, CompletedLevelsShowACheckTheCurrentOneItsMarkerAndLockedOnesALock) {
    SavedRecord(R"({"normalLevelMax":5})");
    BootToMenu();
    Press("GotoSelectLevel", "0");
    Seconds(1.5f);
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Level" + std::to_string(n);
        SCOPED_TRACE(name);
        EXPECT_EQ(Named(name + "Done").activeInHierarchy(), n < 5);
        EXPECT_EQ(Named(name + "Current").GetComponent<Image>()->enabled(), n == 5);
        EXPECT_EQ(Named(name + "Lock").activeInHierarchy(), n > 5);
    }
    EXPECT_EQ(Named("Level1DoneDisc").GetComponent<Image>()->color, GameConfig::mainColor)
        << "the check takes the list's figure colour";
}

}  // namespace
