// The monkey's checks must see a fault when there is one: each case breaks one rule of an
// otherwise sound game and expects the fault named.
#include <functional>
#include <string>
#include <vector>

#include "flow/PopupManager.h"
#include "monkey/MonkeyChecks.h"
#include "monkey/MonkeyLevels.h"
#include "support/GameFixture.h"

namespace {

// Boots the game on the monkey's levels and runs the checks over two frames: an undisturbed one
// that must give no fault, then one that follows a deliberate break. Each row of the table at the
// end carries its own break as a callback. The forward declaration is needed because that callback
// takes the fixture, while the fixture takes the row as its test parameter.
class MonkeyChecksTest;

struct BrokenRule {
    const char* name;
    bool onTheBoard;  // level 2 of Normal in play, its one segment bent onto dot 12
    std::function<void(MonkeyChecksTest&)> breakIt;
    const char* fault;
};

class MonkeyChecksTest : public GameFixture, public ::testing::WithParamInterface<BrokenRule> {
protected:
    // Levels and language file are written before BootMain starts the game, and the consent is
    // answered before it too.
    MonkeyChecksTest() {
        WriteMonkeyLevels(assets.path());
        CopyShippedAsset("Language/English.json");
        UseTempAssets();
        AnswerConsent();
        BootMain();
        Seconds(1.0f);
    }

public:
    // The cases' lambdas are not members of the fixture, so they reach the board and its dots
    // through these public functions.
    GameControl& Board() { return board(); }
    PointCell& Dot(int id) { return dot(id); }

    // The frontier is raised to 2 along with the current level, so the level in play is one
    // already reached.
    void PlayLevelTwo() {
        GameManager::dataSave.normalLevelMax = 2;
        GameManager::currentLevel = 2;
        GameManager::gameState(GameState::Playing);
        Seconds(4.0f);  // the fade, the card's slide, the segment's growth
        Bend(6, 8, 12);  // not the goal: the level stays in play
    }
};

TEST_P(MonkeyChecksTest, SeesTheBrokenRule) {
    const BrokenRule& rule = GetParam();
    if (rule.onTheBoard) PlayLevelTwo();
    MonkeyChecks checks(engine, log);
    std::vector<std::string> faults;
    checks.Before();
    Frames(1);
    checks.After(faults);
    ASSERT_TRUE(faults.empty()) << faults.front();

    // The first pass left the list empty, so whatever it holds now came after the break. The
    // search is for a part of the text, so further faults from the same break do no harm.
    checks.Before();
    rule.breakIt(*this);
    Frames(1);
    checks.After(faults);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_NE(all.find(rule.fault), std::string::npos) << "faults seen:\n" << all;
}

// The lambda at the end names each case after its rule; googletest needs these names unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, MonkeyChecksTest,
    ::testing::Values(
        BrokenRule{"CoinsOutsideAWin", false, [](MonkeyChecksTest&) { GameManager::dataSave.coinCount += 10; },
                   "outside a win"},
        BrokenRule{"NegativeHints", false, [](MonkeyChecksTest&) { GameManager::dataSave.hintCount = -1; },
                   "hints below zero"},
        BrokenRule{"FrontierBeyondTheLevels", false, [](MonkeyChecksTest&) { GameManager::dataSave.copyLevelMax = 9; },
                   "frontier of mode 1 is 9"},
        BrokenRule{"LostUndoRecord", true,
                   [](MonkeyChecksTest& f) { f.Board().listUndoModuleInitLine1.clear(); },
                   "does not give the level's start"},
        BrokenRule{"DotShownWithNoSegment", true,
                   [](MonkeyChecksTest& f) { f.Dot(24).isEnablePoint(true); },
                   "dot 24 is shown with no segment on it"},
        BrokenRule{"BoardHiddenInPlay", true,
                   [](MonkeyChecksTest&) {
                       PopupManager::instance->GetPopupStruct(PopupName::GamePlay)->popupObject->SetActive(false);
                   },
                   "the board is hidden"}),
    [](const ::testing::TestParamInfo<BrokenRule>& info) { return std::string(info.param.name); });

}  // namespace
