// The win popup's reward and its way on, and the hint shop, through their buttons.
#include <vector>

#include "flow/MainSceneFixture.h"
#include "flow/ShopControl.h"
#include "flow/WinPopupControl.h"
#include "platform/json/RecordJson.h"
#include "platform/ui/Button.h"

namespace {

// Keeps the saved record as it was at each save.
class RecordingStore : public MemorySettingsStore {
public:
    // One entry per Save call, in order; an entry is empty if nothing was stored under "Data" by
    // then.
    std::vector<std::string> saves;
    void Save() override { saves.push_back(GetString("Data", "")); }
};

// Swaps in a recording store before the scene boots, so a test can count the saves and read what
// each one held.
class Rewards : public MainSceneFixture {
protected:
    Rewards() {
        auto owned = std::make_unique<RecordingStore>();
        // The raw pointer is taken before the move, which leaves owned null. The engine owns the
        // store from then on, so this pointer must not be deleted or used once the engine has
        // another store.
        store = owned.get();
        engine.UsePrefs(std::move(owned));
    }
    // Boots with the record and brings level `level` of `mode` onto the board.
    void PlayLevel(GameMode mode, int level, const std::string& record) {
        SavedRecord(record);
        BootToMenu();
        // Mode and level are set before the state changes to Playing, so they are in place when
        // the level is brought up. The menu's buttons and the level list are bypassed.
        GameManager::currentGameMode = mode;
        GameManager::currentLevel = level;
        GameManager::gameState(GameState::Playing);
        Seconds(1.1f);
    }
    // Sets the state directly instead of bending a figure. Sounds and saves are cleared first, so
    // what a test finds afterwards comes from the win alone.
    void Win() {
        Silence();
        store->saves.clear();
        GameManager::gameState(GameState::Win);
        Frames(1);
    }
    static DataSaveModule Parse(const std::string& text) {
        DataSaveModule record;
        // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function
        // that returns a value. After a failed parse the test goes on with whatever the record
        // holds.
        EXPECT_TRUE(FromJson(text, record)) << text;
        return record;
    }
    // Starts with one hint, so a purchase shows as two. The sounds and saves made on the way into
    // the shop are dropped.
    void OpenShop(int coins) {
        PlayLevel(GameMode::Normal, 1, R"({"coinCount":)" + std::to_string(coins) + R"(,"hintCount":1})");
        GameManager::gameState(GameState::Shopping);
        Seconds(0.8f);
        Silence();
        store->saves.clear();
    }

    RecordingStore* store = nullptr;
};

// The level played equals the frontier, 5, so the win moves it to 6 and pays 30 + 10 = 40. The
// popup still names level 5 although currentLevel is already 6.
TEST_F(Rewards, TheFirstWinOfALevelUnlocksTheNextAndPaysTenCoinsInOneSave) {
    PlayLevel(GameMode::Copy, 5, R"({"copyLevelMax":5,"coinCount":30})");
    Win();
    EXPECT_EQ(WinPopup().tLevel->text, "5");
    EXPECT_EQ(WinPopup().tCompleted->text, "Level complete!");
    EXPECT_EQ(GameManager::currentLevel, 6);
    EXPECT_EQ(GameManager::dataSave.copyLevelMax, 6);
    EXPECT_EQ(GameManager::dataSave.coinCount, 40);
    EXPECT_TRUE(WinPopup().tFirstTimeCoins->enabled());
    EXPECT_TRUE(WinPopup().tCoinAddValue->enabled());
    EXPECT_TRUE(WinPopup().iCoinIcon->enabled());
    EXPECT_EQ(WinPopup().tFirstTimeCoins->text, "First clear bonus");
    EXPECT_GT(SoundsPlaying(), 0);  // the coin sound
    // A kill between two saves would lose the coins for good: a replay pays nothing.
    ASSERT_EQ(store->saves.size(), 1u);
    // Both values are read from the same saved text, which proves that the unlock and the coins
    // were written together.
    EXPECT_EQ(Parse(store->saves[0]).copyLevelMax, 6);
    EXPECT_EQ(Parse(store->saves[0]).coinCount, 40);
    EXPECT_EQ(Text("CoinGroupValue"), "40");
}

TEST_F(Rewards, CoinsAtTheTopOfTheRangeStayThere) {
    // Two below the largest int32_t: the full ten coins would overflow, so the sum has to stop at
    // 2147483647.
    PlayLevel(GameMode::Normal, 2, R"({"normalLevelMax":2,"coinCount":2147483645})");
    Win();
    EXPECT_EQ(GameManager::dataSave.coinCount, 2147483647);
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);
}

// Level 3 lies below the frontier of 9, so only currentLevel moves on.
TEST_F(Rewards, AReplayedLevelPaysNothingAndHidesTheCoinLine) {
    PlayLevel(GameMode::Normal, 3, R"({"normalLevelMax":9,"coinCount":30})");
    Win();
    EXPECT_EQ(GameManager::currentLevel, 4);
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 9);
    EXPECT_EQ(GameManager::dataSave.coinCount, 30);
    EXPECT_FALSE(WinPopup().tFirstTimeCoins->enabled());
    EXPECT_FALSE(WinPopup().tCoinAddValue->enabled());
    EXPECT_FALSE(WinPopup().iCoinIcon->enabled());
    EXPECT_EQ(SoundsPlaying(), 0);
    EXPECT_TRUE(store->saves.empty());
}

TEST_F(Rewards, ThePopupPopsUpOverTheBoardFromNothing) {
    PlayLevel(GameMode::Normal, 1, "{}");
    // Win() is not used here because it runs a frame, and the scale must be read while it is still
    // zero.
    GameManager::gameState(GameState::Win);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_TRUE(Shown(PopupName::Win));
    EXPECT_EQ(Screen(PopupName::Win)->transform().localScale().x, 0.0f);
    Seconds(0.1f);
    EXPECT_GT(Screen(PopupName::Win)->transform().localScale().x, 0.5f);  // the elastic pop overshoots early
    Seconds(1.0f);
    EXPECT_NEAR(Screen(PopupName::Win)->transform().localScale().x, 1, 1e-3);
}

TEST_F(Rewards, NextGoesOnToTheNextLevel) {
    PlayLevel(GameMode::Normal, 1, "{}");
    Win();
    Seconds(1.0f);
    Press("Next");
    EXPECT_FALSE(Shown(PopupName::Win));
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    // The win itself had already moved currentLevel from 1 to 2; Next does not advance it again.
    EXPECT_EQ(GameManager::currentLevel, 2);
    Seconds(1.1f);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
}

TEST_F(Rewards, NextAfterTheLastLevelOfTheModeGoesToTheMenu) {
    PlayLevel(GameMode::Double, 60, R"({"doubleLevelMax":60})");
    Win();
    // The frontier goes one past the last level, 60, which marks the whole mode as won.
    EXPECT_EQ(GameManager::dataSave.doubleLevelMax, 61);
    EXPECT_TRUE(WinPopup().tCoinAddValue->enabled());
    Seconds(1.0f);
    Press("Next");
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::Menu));
    EXPECT_FALSE(Shown(PopupName::GamePlay));
}

TEST_F(Rewards, ShareOnlyWritesItsLogLine) {
    PlayLevel(GameMode::Normal, 1, "{}");
    Win();
    Seconds(1.0f);
    Press("Share");
    EXPECT_TRUE(log.Contains("Share"));
    EXPECT_EQ(GameManager::gameState(), GameState::Win);
    EXPECT_TRUE(Shown(PopupName::Win));
}

// The purchase at exactly the price and one coin short.
struct PurchaseCase {
    int coins;
    // Expected alpha of the buy button's face: half when the coins fall short of the price.
    float tintAlpha;
    bool bought;
};

class Purchase : public Rewards, public ::testing::WithParamInterface<PurchaseCase> {};

// With 100 coins the purchase leaves 0 coins and 2 hints, saves once and returns to play. With 99
// nothing changes and the shop stays open.
TEST_P(Purchase, TakesAHundredCoinsForAHintOrOnlySounds) {
    const PurchaseCase& c = GetParam();
    OpenShop(c.coins);
    Image* face = Control("BuyByCoin")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(face->color.a, c.tintAlpha);
    EXPECT_EQ(Text("tDescription"), "Get a hint for 100 coins, or watch a short video for a free one.");
    Press("BuyByCoin");
    EXPECT_GT(SoundsPlaying(), 0);
    EXPECT_EQ(GameManager::dataSave.coinCount, c.bought ? c.coins - 100 : c.coins);
    EXPECT_EQ(GameManager::dataSave.hintCount, c.bought ? 2 : 1);
    EXPECT_EQ(GameManager::gameState(), c.bought ? GameState::Playing : GameState::Shopping);
    EXPECT_EQ(store->saves.size(), c.bought ? 1u : 0u);
    // The state changes at the press, but the popup needs time to leave before its visibility can
    // be checked.
    Seconds(1.1f);
    EXPECT_EQ(Shown(PopupName::Shop), !c.bought);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_EQ(GameCanvas::instance->blackLayer->gameObject()->activeSelf(), !c.bought);
}

INSTANTIATE_TEST_SUITE_P(MainScene, Purchase,
                         ::testing::Values(PurchaseCase{100, 1.0f, true}, PurchaseCase{99, 0.5f, false}),
                         [](const auto& info) { return std::to_string(info.param.coins) + "Coins"; });

TEST_F(Rewards, CloseReturnsToPlayWithoutASound) {
    OpenShop(0);
    Press("Close");
    EXPECT_EQ(SoundsPlaying(), 0);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    Seconds(1.1f);
    EXPECT_FALSE(Shown(PopupName::Shop));
}

TEST_F(Rewards, AVideoThatIsNotReadyLeavesTheShopAsItIs) {
    OpenShop(0);
    Press("ShowVideo");
    EXPECT_GT(SoundsPlaying(), 0);
    EXPECT_EQ(GameManager::gameState(), GameState::Shopping);
    EXPECT_EQ(GameManager::dataSave.hintCount, 1);
    EXPECT_TRUE(store->saves.empty());
}

}  // namespace
