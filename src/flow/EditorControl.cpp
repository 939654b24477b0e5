/*
 * Lets the player draw a level, its goal and its starting segments, then checks it and keeps the
 * share code of an accepted one. Taps on dots and drags between them both end in Toggle, which
 * edits the list belonging to the current layer. Each edit of the level passes through Changed,
 * which drops the code and message of the last check, and ends in Redraw, which rebuilds the
 * picture from the level. Check does not alter the drawing; it sets the message and the code,
 * which CopyCode can then put on the clipboard.
 */
#include "flow/EditorControl.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "levels/MadeLevelCheck.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

EditorControl* EditorControl::instance = nullptr;

namespace {

// Half the distance between neighbouring dots: a press or release nearer a dot than this is on it.
constexpr float kDotReach = EditorControl::kDotStep * 0.45f;

LanguageKey VerdictKey(MadeLevelVerdict verdict) {
    switch (verdict) {
        case MadeLevelVerdict::Accepted: return LanguageKey::editor_accepted;
        case MadeLevelVerdict::NoGoal: return LanguageKey::editor_no_goal;
        case MadeLevelVerdict::NoStart: return LanguageKey::editor_no_start;
        case MadeLevelVerdict::Impossible: return LanguageKey::editor_impossible;
        case MadeLevelVerdict::TooBig: return LanguageKey::editor_too_big;
        case MadeLevelVerdict::Unsolvable: return LanguageKey::editor_unsolvable;
        case MadeLevelVerdict::WrongPicture: return LanguageKey::editor_wrong_picture;
        case MadeLevelVerdict::OneColourWins: return LanguageKey::editor_one_colour;
        case MadeLevelVerdict::TooHard: return LanguageKey::editor_too_hard;
    }
    // Reached only by a value that has no case above.
    return LanguageKey::editor_too_hard;
}


}  // namespace

void EditorControl::Awake() { instance = this; }

void EditorControl::OnDestroy() {
    // Another editor may have taken over the pointer since, and it must keep it.
    if (instance == this) instance = nullptr;
}

void EditorControl::OnEnable() { Redraw(); }

void EditorControl::Show() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // Acts only from the sharing screen, as Back acts only from the editor, so a press that
    // arrives in another state changes nothing.
    if (GameManager::gameState() == GameState::Sharing) GameManager::gameState(GameState::Making);
}

void EditorControl::Back() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (GameManager::gameState() == GameState::Making) GameManager::gameState(GameState::Sharing);
}

// Ids run along the rows from the top left, and positions are canvas units from the grid's centre.
// Id 0 lies two steps left and two up; the dot in column 2 of row 2 is at the origin.
Vector2 EditorControl::DotAt(int id) {
    return {kDotStep * float(id % rules::kGridSize - 2), kDotStep * float(2 - id / rules::kGridSize)};
}

// Returns the level's own list, not a copy, so what Toggle does to it changes the level.
std::vector<rules::Segment>& EditorControl::Drawn() {
    if (layer_ == Layer::Goal) return level_.goal;
    return level_.start.sets[layer_ == Layer::First ? 0 : 1];
}

void EditorControl::TapDot(int id) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // A picked_ of -1 means no dot is picked. Tapping 3 and then 7 toggles the segment 3-7;
    // tapping 3 twice leaves the drawing alone.
    if (picked_ < 0 || picked_ == id) {
        picked_ = picked_ == id ? -1 : id;  // a second tap on the same dot lets it go
        Redraw();
        return;
    }
    Toggle(picked_, id);
}

// Both callers pass two different dots, so no segment of zero length is drawn.
void EditorControl::Toggle(int a, int b) {
    picked_ = -1;
    // The smaller id goes first, so that drawing 7 to 3 finds and removes a segment drawn from 3
    // to 7 instead of adding it a second time.
    const rules::Segment s{std::min(a, b), std::max(a, b)};
    auto& drawn = Drawn();
    const auto found = std::find(drawn.begin(), drawn.end(), s);
    if (found != drawn.end())
        drawn.erase(found);
    else
        drawn.push_back(s);
    Changed();
}

void EditorControl::PickMode(GameMode mode) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    level_.mode = mode;
    // Only Double has a second starting set. Leaving that mode discards the set and moves the
    // layer off it, or later strokes would go into a list whose tab is hidden.
    if (mode != GameMode::Double) {
        level_.start.sets[1].clear();
        if (layer_ == Layer::Second) layer_ = Layer::First;
    }
    Changed();
}

void EditorControl::PickLayer(Layer layer) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (layer == Layer::Second && level_.mode != GameMode::Double) return;
    layer_ = layer;
    // A dot picked on one layer must not become the first end of a segment on another.
    picked_ = -1;
    Redraw();
}

void EditorControl::Clear() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    level_.goal.clear();
    // Only the segments go; the mode and the layer stay as chosen.
    for (auto& set : level_.start.sets) set.clear();
    Changed();
}

void EditorControl::Check() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    const MadeLevelCheck check = CheckMadeLevel(level_);
    resultText_ = LanguageManager::GetText(VerdictKey(check.verdict));
    // Cleared before the verdict is looked at, so a refused level shows no code.
    code_.clear();
    if (check.verdict == MadeLevelVerdict::Accepted) {
        resultText_ = FillIn(resultText_, std::to_string(check.leastBends));
        code_ = check.code;
        auto& made = GameManager::dataSave.madeByMe;
        // Checking the same level again gives no second entry and no needless save.
        if (std::find(made.begin(), made.end(), code_) == made.end()) {
            made.push_back(code_);
            // New codes join at the end, so the front holds the oldest: with 100 kept, the 101st
            // pushes out the first.
            if (made.size() > kMaxKeptCodes) made.erase(made.begin());
            GameManager::SaveData();
        }
        Log::Info("made level " + code_ + ", least bends " + std::to_string(check.leastBends));
    } else {
        Log::Info("made level refused: " + std::string(LanguageKeyName(VerdictKey(check.verdict))));
    }
    Redraw();
}

void EditorControl::CopyCode() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // Without an accepted level the clipboard keeps what it had.
    if (code_.empty()) return;
    engine().backend().SetClipboardText(code_);
    resultText_ = LanguageManager::GetText(LanguageKey::editor_copied);
    Redraw();
}

void EditorControl::Changed() {
    // A drawing changed since its check has no code yet.
    code_.clear();
    // The old verdict spoke of the earlier drawing, so it goes too, before Redraw shows both
    // texts.
    resultText_.clear();
    Redraw();
}

// Turns the screen point into the canvas units that DotAt uses, measured from the grid's centre:
// half a world unit to the right becomes 50.
std::optional<int> EditorControl::DotUnder(Vector2 screen) const {
    if (!grid) return std::nullopt;
    const Vector3 world = engine().camera().ScreenToWorldPoint(screen);
    const Vector3 centre = grid->position();
    // The canvas is drawn in camera space: 100 canvas units to a world unit.
    const Vector2 at{(world.x - centre.x) * 100.0f, (world.y - centre.y) * 100.0f};
    // The reach is 0.45 of a step, so the circles of neighbouring dots do not meet. At most one
    // dot can match, and a point midway between two matches none.
    for (int id = 0; id < rules::kDotCount; ++id)
        if ((at - DotAt(id)).magnitude() < kDotReach) return id;
    return std::nullopt;
}

void EditorControl::Update() {
    // A drag from one dot to another draws (or takes away) that segment; a tap is the dot's button's.
    const Input& input = engine().input();
    // The press is handled before the release, so both may arrive in the same frame.
    if (input.GetMouseButtonDown()) pressedOn_ = DotUnder(input.pressPosition());
    if (input.GetMouseButtonUp()) {
        const std::optional<int> releasedOn = DotUnder(input.releasePosition());
        // A drag that begins or ends away from the dots draws nothing.
        if (pressedOn_ && releasedOn && *pressedOn_ != *releasedOn) {
            AudioManager::PlaySound(AudioClipType::AC_BUTTON);
            Toggle(*pressedOn_, *releasedOn);
        }
        // Forgotten after each release, so that no later release is paired with an old press.
        pressedOn_.reset();
    }
}

void EditorControl::Redraw() {
    // The strokes are made anew each time, so the old objects must go first or they would pile up
    // under the new ones.
    for (GameObject* stroke : strokes_) engine().Destroy(stroke);
    strokes_.clear();
    if (drawStroke) {
        // The goal wide and faint under the start, as the goal card draws it under the board.
        for (const rules::Segment s : level_.goal) strokes_.push_back(drawStroke(s, Layer::Goal));
        for (const rules::Segment s : level_.start.sets[0]) strokes_.push_back(drawStroke(s, Layer::First));
        for (const rules::Segment s : level_.start.sets[1]) strokes_.push_back(drawStroke(s, Layer::Second));
    }
    if (pickRing) {
        pickRing->gameObject()->SetActive(picked_ >= 0);
        if (picked_ >= 0) pickRing->rectTransform()->anchoredPosition(DotAt(picked_));
    }
    // The tabs must stand in the order of the enum values: Normal, Copy, Double. The layer tabs
    // follow the values of Layer in the same way.
    for (std::size_t i = 0; i < modeTabs.size(); ++i)
        if (modeTabs[i]) modeTabs[i]->color = int(i) == int(level_.mode) ? tabOn : tabOff;
    for (std::size_t i = 0; i < layerTabs.size(); ++i)
        if (layerTabs[i]) layerTabs[i]->color = int(i) == int(layer_) ? tabOn : tabOff;
    if (secondLayerTab) secondLayerTab->SetActive(level_.mode == GameMode::Double);
    if (tResult) tResult->text = resultText_;
    if (tCode) tCode->text = code_;
    // The row with the code appears only while there is a code to copy.
    if (codeRow) codeRow->SetActive(!code_.empty());
}
