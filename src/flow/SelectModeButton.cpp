/*
 * Fills a mode button from the saved record and the level tables, then animates the progress text
 * and bar together from one tweened number. Each showing starts over: a short delay, a reset to
 * zero, a pause, then the count, which ends about 1.6 s after the button is enabled.
 */
#include "flow/SelectModeButton.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "data/Stars.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"
#include "texts/ModeNames.h"

namespace {
constexpr float kFillDelay = 0.1f;
constexpr float kCountDelay = 1.0f;
constexpr float kCountTime = 0.5f;

struct ModeFacts {
    LanguageKey name;
    int32_t frontier;
};

// Pairs a mode with its name key and its own saved frontier; Normal leaves the switch and takes
// the return at the end.
ModeFacts FactsOf(GameMode mode) {
    const DataSaveModule& record = GameManager::dataSave;
    switch (mode) {
        case GameMode::Copy: return {ModeNameKey(mode), record.copyLevelMax};
        case GameMode::Double: return {ModeNameKey(mode), record.doubleLevelMax};
        case GameMode::Normal: break;
    }
    return {ModeNameKey(mode), record.normalLevelMax};
}
}  // namespace

void SelectModeButton::OnEnable() {
    Invoke("Init", [this] { Init(); }, kFillDelay);
}

void SelectModeButton::Init() {
    if (iProgress) iProgress->fillAmount = 0;
    const ModeFacts facts = FactsOf(mode);
    if (tModeName) tModeName->text = LanguageManager::GetText(facts.name);
    const auto levels = GameManager::LevelDataDict.find(mode);
    // A mode without a level table counts as 0 levels, so its button reads "0/0".
    const int total = levels == GameManager::LevelDataDict.end() ? 0 : int(levels->second.size());
    const std::string over = "/" + std::to_string(total);
    if (tProgress) tProgress->text = "0" + over;
    if (tStars) tStars->text = std::to_string(StarsOf(GameManager::dataSave, mode).size()) + over;

    countUp_.Kill();  // a count still running from an earlier showing
    // The frontier of a finished mode is one past its last level: the count stops at the total.
    auto v = std::make_shared<float>(0.0f);
    // Copied into locals so that the setter below captures the two pointers and not this
    // component.
    Text* progress = tProgress;
    Image* bar = iProgress;
    // The getter and setter share v, which holds the running value. For 60 levels and a frontier
    // of 61 the target is min(61, 60) = 60, ending at "60/60" with a full bar; halfway, at 30, the
    // bar stands at 0.5.
    countUp_ = Tween::To(
                   gameObject(), [v] { return *v; },
                   [v, progress, bar, over, total](float value) {
                       *v = value;
                       // Halves round to even, as the default rounding mode does.
                       if (progress) progress->text = std::to_string(int(std::nearbyint(value))) + over;
                       // The check on total avoids a division by zero for a mode without levels.
                       if (bar) bar->fillAmount = total > 0 ? value / float(total) : 0.0f;
                   },
                   float(std::min(facts.frontier, total)), kCountTime)
                   .Delay(kCountDelay);
}
