// The level list: the mode's name, a page of 12 round level buttons in a 3 × 4 grid, page
// arrows either side with page dots below, and back at the top left.
#include <string>

#include "data/Stars.h"
#include "flow/GameManager.h"
#include "flow/LevelButton.h"
#include "flow/SelectLevelControl.h"
#include "looks/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/ModeLook.h"
#include "scenes/PageDots.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"

namespace {
constexpr float kButtonSize = 180;

// Keeps a level button's handler tag naming the level it shows, page after page, marks a
// completed level with a check in the figure colour, so done and next tell apart at a glance,
// and a level won perfectly with a star.
class LevelTag : public Component {
public:
    const LevelButton* button = nullptr;
    HandlerTag* tag = nullptr;
    GameObject* doneMark = nullptr;
    Image* doneDisc = nullptr;
    GameObject* starMark = nullptr;

protected:
    void Update() override {
        if (button->level() != shown_) tag->argument = std::to_string(shown_ = button->level());
        const bool done = button->level() < GameManager::lvMax();
        if (doneMark->activeSelf() != done) doneMark->SetActive(done);
        if (done) doneDisc->color = GameConfig::mainColor;
        const bool starred = HasStar(GameManager::dataSave, GameManager::currentGameMode, button->level());
        if (starMark->activeSelf() != starred) starMark->SetActive(starred);
    }

private:
    int32_t shown_ = -1;
};
constexpr float kColumnStep = 270;
constexpr float kRowStep = 260;

LevelButton* BuildLevelButton(Engine& engine, Transform& group, int index) {
    const int column = index % 3, row = index / 3;
    const Vector2 at{(column - 1) * kColumnStep, (1.5f - row) * kRowStep};
    const std::string name = "Level" + std::to_string(index + 1);
    // The button's own image is its (clear) touch area.
    Image* area = SceneKit::Panel(engine, group, name, at, {kButtonSize + 40, kButtonSize + 40}, Color(1, 1, 1, 0), 0);
    auto* button = area->gameObject()->AddComponent<LevelButton>();
    auto* click = area->gameObject()->AddComponent<Button>();
    click->onClick.AddListener([button] { button->OnClick(); });
    auto* levelTag = area->gameObject()->AddComponent<LevelTag>();
    levelTag->button = button;
    levelTag->tag = area->gameObject()->AddComponent<HandlerTag>("OnClick");
    Transform& b = area->transform();

    auto disc = [&](const char* part, float size, Vector2 offset = {0, 0}) {
        return ScreenKit::Icon(engine, b, name + part, offset, size, ShapeKind::Disc, Palette::kPopup);
    };
    button->iShadow = disc("Shadow", kButtonSize + 6, {0, -12});
    button->iShadow->color = Color(0.08f, 0.04f, 0.2f, 0.3f);
    button->iShadow->sprite.softness = 24;
    button->iButton = disc("Face", kButtonSize);
    // The current level: a disc of the figure colour with a white inlay.
    button->iCurrentLevel = disc("Current", kButtonSize);
    button->iWhite = disc("Inlay", kButtonSize * 0.66f);
    button->iRing = ScreenKit::Icon(engine, b, name + "Ring", {0, 0}, kButtonSize, ShapeKind::Ring, Palette::kPopup);
    button->iRing->sprite.thickness = 0.12f;
    button->tLevel = SceneKit::Label(engine, b, name + "Number", {0, 0}, {kButtonSize, 110}, "", 64,
                                     Palette::kTextDark, true);
    button->lockimage = ScreenKit::Icon(engine, b, name + "Lock", {62, -62}, 70, ShapeKind::Disc, Palette::kTextDark);
    ScreenKit::Icon(engine, button->lockimage->transform(), name + "LockIcon", {0, 2}, 40, ShapeKind::Lock,
                    Palette::kTextLight);
    // The check of a completed level, where a locked one shows its lock; a white rim keeps it
    // apart from the ring.
    Image* rim = ScreenKit::Icon(engine, b, name + "Done", {62, -62}, 78, ShapeKind::Disc, Palette::kPopup);
    levelTag->doneDisc = ScreenKit::Icon(engine, rim->transform(), name + "DoneDisc", {0, 0}, 66, ShapeKind::Disc,
                                         GameConfig::mainColor);
    ScreenKit::Icon(engine, levelTag->doneDisc->transform(), name + "DoneCheck", {0, 0}, 46, ShapeKind::IconCheck,
                    Palette::kTextLight);
    levelTag->doneMark = rim->gameObject();
    rim->gameObject()->SetActive(false);
    // The star of a perfect win, on the opposite shoulder, on a white rim as the check is.
    Image* starRim = ScreenKit::Icon(engine, b, name + "Star", {-62, 62}, 78, ShapeKind::Disc, Palette::kPopup);
    ScreenKit::Icon(engine, starRim->transform(), name + "StarIcon", {0, 2}, 58, ShapeKind::Star, Palette::kCoin);
    levelTag->starMark = starRim->gameObject();
    starRim->gameObject()->SetActive(false);
    return button;
}
}  // namespace

GameObject* BuildSelectLevelScreen(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "SelectLevel");
    auto* control = root->AddComponent<SelectLevelControl>();
    auto* look = root->AddComponent<ModeLook>();
    Transform& at = root->transform();

    look->modeTitle = SceneKit::Label(engine, at, "ModeTitle", {0, 700}, {640, 130}, "", 90, Palette::kTextLight, true);
    ScreenKit::BackButton(engine, at, "Back", 700, "Back", [control] { control->Back(); });

    // The page group rests at the screen's centre, world y 0, as the page slide expects.
    RectTransform* group = CreateRect(engine, "LevelGroup", at, {0, 0}, {1080, 1100});
    control->levelGroup = group->gameObject();
    for (int i = 0; i < SelectLevelControl::kPageSize; ++i)
        control->listLevelButton.push_back(BuildLevelButton(engine, group->transform(), i));

    Button* previous = ScreenKit::RoundButton(engine, at, "PrePage", {-300, -640}, 120, ShapeKind::IconArrowLeft,
                                              Palette::kPopup, Palette::kTextDark, [control] { control->PrePage(); });
    previous->gameObject()->AddComponent<HandlerTag>("PrePage");
    Button* next = ScreenKit::RoundButton(engine, at, "NextPage", {300, -640}, 120, ShapeKind::IconArrowRight,
                                          Palette::kPopup, Palette::kTextDark, [control] { control->NextPage(); });
    next->gameObject()->AddComponent<HandlerTag>("NextPage");

    auto* dots = root->AddComponent<PageDots>();
    dots->control = control;
    dots->previous = previous;
    dots->next = next;
    for (int i = 0; i < PageDots::kMaxDots; ++i) {
        Image* dot = ScreenKit::Icon(engine, at, "PageDot" + std::to_string(i + 1), {0, -640}, 26, ShapeKind::Disc,
                                     Palette::kTextLight);
        dots->dots.push_back(dot);
    }
    return root;
}
