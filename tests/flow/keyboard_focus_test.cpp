// The focus ring through key events: it moves between the controls of the topmost screen,
// Enter and Space press, the pointer hides it, and the board in play keeps the keys.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "flow/GameManager.h"
#include "flow/KeyboardFocus.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "scenes/HandlerTag.h"

#include <set>
#include <stdexcept>

namespace {

class FocusRing : public BoardFixture {
protected:
    // Searches the engine's objects on each call and returns the first KeyboardFocus found; with
    // none it throws, so a test fails there instead of using a null pointer.
    KeyboardFocus& focus() {
        for (const auto& object : engine.objects())
            if (auto* f = object->GetComponent<KeyboardFocus>()) return *f;
        throw std::runtime_error("no focus ring in the scene");
    }
    // The focused control as "Handler argument".
    std::string Focused() {
        const Button* b = focus().focused();
        // A control can still be focused while the ring's object is inactive, so both cases read
        // as "none".
        if (!b || !focus().ring->activeInHierarchy()) return "none";
        const auto* tag = b->gameObject()->GetComponent<HandlerTag>();
        // Handler "OnClick" with argument "1" gives "OnClick 1"; a button without a tag falls back
        // to its object's name.
        return tag ? tag->handler + (tag->argument.empty() ? "" : " " + tag->argument) : b->gameObject()->name();
    }
};

}  // namespace

TEST_F(FocusRing, MovesOverTheMenuAndPressesWhatItIsOn) {
    EXPECT_EQ(Focused(), "none") << "no ring before a key";
    PressKey(Key::Tab);
    EXPECT_EQ(Focused(), "GotoSelectLevel 0") << "the first control, Normal's card";
    PressKey(Key::Down);
    EXPECT_EQ(Focused(), "GotoSelectLevel 1");
    PressKey(Key::Tab);
    EXPECT_EQ(Focused(), "GotoSelectLevel 2");
    PressKey(Key::BackTab);
    EXPECT_EQ(Focused(), "GotoSelectLevel 1");
    PressKey(Key::Up);
    // The first Up goes from card 1 to card 0; this second one has no target and must leave the
    // focus there.
    PressKey(Key::Up);
    EXPECT_EQ(Focused(), "GotoSelectLevel 0") << "nothing above the first card to move to";

    PressKey(Key::Return);
    Seconds(1.5f);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Normal);
    EXPECT_NE(Focused(), "none") << "the ring goes on to the level list";
    // rfind from position 0 returns 0 only when the text starts with the prefix, so
    // "GotoSelectLevel 0" would fail here.
    EXPECT_NE(Focused().rfind("GotoSelectLevel", 0), 0u);

    // Level 1, the one unlocked, by Space.
    for (int i = 0; i < 20 && Focused() != "OnClick 1"; ++i) PressKey(Key::Tab);
    // The search gives up after 20 Tabs; stopping here keeps Space from pressing some other
    // control.
    ASSERT_EQ(Focused(), "OnClick 1");
    PressKey(Key::Space);
    Seconds(1.2f);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_EQ(Focused(), "none") << "the board in play takes the keys itself";
}

TEST_F(FocusRing, StaysOnTheTopmostPopupAndThePointerHidesIt) {
    Enter(GameMode::Normal, 2);
    PressKey(Key::Escape);
    ASSERT_EQ(GameManager::gameState(), GameState::Pause);
    Seconds(1);  // the popup slides in
    std::set<std::string> visited;
    for (int i = 0; i < 8; ++i) {
        PressKey(Key::Tab);
        visited.insert(Focused());
    }
    EXPECT_GE(visited.size(), 3u);
    // Having "none" in this list also proves that the ring was visible after every Tab.
    for (const char* board : {"Undo", "Hint", "PauseButton", "none"}) EXPECT_EQ(visited.count(board), 0u) << board;
    EXPECT_EQ(visited.count("Continue"), 1u);

    Press(Vector2{-4, -8});
    // Checked before the Lift, so the press alone must hide the ring.
    EXPECT_EQ(Focused(), "none") << "a pointer press puts the ring away";
    Lift(Vector2{-4, -8});
    // The focus reads "none" here, so at least one Tab is sent and has to bring the ring back.
    for (int i = 0; i < 8 && Focused() != "Continue"; ++i) PressKey(Key::Tab);
    PressKey(Key::Return);
    Seconds(1);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
}
