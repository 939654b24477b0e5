// A label of a screen filled from the text table by key at its first showing, and again
// whenever the player picks another language, so its words follow the player's language.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "texts/LanguageKey.h"

class GameObject;
class Text;

class TableText : public Component {
public:
    LanguageKey key = LanguageKey::Continue;
    Text* label = nullptr;
    // Labels the game's code writes (with a number, a step's text) are written again by this
    // instead, when the language changes.
    std::function<void()> refill;

protected:
    // The table is picked at the start of the scene, before any screen is first shown.
    void Start() override { Fill(); }
    void Update() override;

private:
    void Fill();
    uint32_t filledAt_ = 0;  // the text service's revision the label shows
};

// Gives `label` a TableText of its own that fills it by `key`.
TableText* FillFromTable(Text& label, LanguageKey key);
// Runs `refill` on `owner` whenever the player picks another language.
void OnLanguageChange(GameObject& owner, std::function<void()> refill);
