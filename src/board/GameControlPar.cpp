// The par on the board: the bends made against the level's least, shown beside the goal card
// and scored at the win.
#include "board/GameControl.h"
#include "data/GameData.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

// RecordBend adds one record per bend to its own set's list and Undo takes it off again, so the
// two sizes sum to the bends standing now: two in the first set and one in the second give 3.
int GameControl::bendsMade() const {
    return static_cast<int>(listUndoModuleInitLine1.size() + listUndoModuleInitLine2.size());
}

std::optional<int32_t> GameControl::levelPar() const {
    return gameData.currenLevelModule ? gameData.currenLevelModule->least_bends : std::nullopt;
}

std::optional<GameControl::WinScore> GameControl::winScore() const {
    return isWinning_ ? std::optional<WinScore>(winScore_) : std::nullopt;
}

void GameControl::RefreshBendCounter() {
    if (!tBends || !tBest) return;
    // The text revision is part of the key, so a change of language rewrites both texts even when
    // no bend was made.
    const std::tuple<int, int32_t, uint32_t> now{bendsMade(), levelPar().value_or(0),
                                                 LanguageManager::instance ? LanguageManager::instance->revision() : 0};
    if (bendCounterShown_ == now) return;
    bendCounterShown_ = now;
    tBends->text = LanguageManager::GetPlural(LanguageKey::bends_made, std::get<0>(now));
    const std::optional<int32_t> par = levelPar();
    tBest->text = par ? FillIn(LanguageManager::GetText(LanguageKey::best_bends), std::to_string(*par)) : "";
}
