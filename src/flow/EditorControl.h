// The level editor: the player picks a mode, then draws the goal figure and the start (both
// colours in Double) between the 25 dots of a card — a tap on one dot and then another, or a
// drag from one to the other, adds that segment or takes it away; by keyboard the focus ring
// goes from dot to dot. Check has the game's solver test the level; an accepted level shows
// its share code (copyable) and goes into "Made by me", a refused one says why.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/ShareCode.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Image;
class Text;

class EditorControl : public Component {
public:
    enum class Layer { Goal = 0, First = 1, Second = 2 };

    static EditorControl* instance;
    static constexpr float kDotStep = 160;  // canvas units between neighbouring dots, as on the board's card

    // scene
    Transform* grid = nullptr;  // the card's centre
    // Draws one segment of a layer on the card, in that layer's look.
    std::function<GameObject*(rules::Segment, Layer)> drawStroke;
    Color tabOn, tabOff;  // the face of the tab in use, and of the others
    Image* pickRing = nullptr;  // round the dot picked first
    std::array<Image*, 3> modeTabs{}, layerTabs{};  // faces, lit for the mode and layer in use
    GameObject* secondLayerTab = nullptr;  // Double only
    Text* tResult = nullptr;
    Text* tCode = nullptr;
    GameObject* codeRow = nullptr;  // the code and its copy button, once a level is accepted

    // The share screen's entry.
    static void Show();
    void TapDot(int id);
    void PickMode(GameMode mode);
    void PickLayer(Layer layer);
    void Clear();
    void Check();
    void CopyCode();
    void Back();

    const SharedLevel& level() const { return level_; }
    const std::string& result() const { return resultText_; }
    const std::string& code() const { return code_; }
    // Canvas position of a dot relative to the card's centre.
    static Vector2 DotAt(int id);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<rules::Segment>& Drawn();
    void Toggle(int a, int b);
    void Changed();
    void Redraw();
    std::optional<int> DotUnder(Vector2 screen) const;

    SharedLevel level_;
    Layer layer_ = Layer::Goal;
    int picked_ = -1;
    std::optional<int> pressedOn_;  // the dot a press went down on, for a drag
    std::vector<GameObject*> strokes_;
    std::string resultText_, code_;
};
