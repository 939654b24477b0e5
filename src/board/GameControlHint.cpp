// Hints: the hint button (use a hint, buy one for 50 coins, or watch an advert for one), its
// badges, and the hint run that shows the level's hint steps one at a time as the player
// carries them out.
#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/HintLine.h"
#include "board/PointCell.h"
#include "data/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace {
constexpr int32_t kHintPrice = 50;

// The record of the level in play (the day's puzzle, or the table's), or nullptr when the table
// has none (the run then ends).
const LevelModule* CurrentLevelRecord() {
    if (gameData.codeLevel) return gameData.codeLevel->level.get();
    if (gameData.dailyLevel) return gameData.dailyLevel.get();
    const auto& levels = gameData.LevelDataDict[gameData.currentGameMode];
    const auto found = levels.find(gameData.currentLevel);
    return found == levels.end() ? nullptr : found->second.get();
}
}  // namespace

void GameControl::Hint() {
    if (!BarControlsLive()) return;
    // A level from a code may come without steps: a hint would be spent on nothing.
    if (const LevelModule* level = CurrentLevelRecord();
        gameData.codeLevel && level && level->tips.empty() && (!level->tips_2 || level->tips_2->empty()))
        return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    DataSaveModule& data = gameData.dataSave;
    if (data.hintCount >= 1) {
        --data.hintCount;
        data.hintsUsed = AddSaturating(data.hintsUsed, 1);
        hintUsed_ = true;
        SaveGameData();
        // A new run replaces a running one, which would otherwise wait on unseen steps.
        if (isHinting) StopHint();
        hintCrt = StartCoroutine(HintSequence());
        refHint();
    } else if (data.coinCount >= kHintPrice) {
        data.coinCount -= kHintPrice;
        data.hintCount = AddSaturating(data.hintCount, 1);
        SaveGameData();
        refHint();
    } else if (AdManager::Instance && AdManager::Instance->IsRewardAdLoaded()) {
        AdManager::Instance->RewardAction = [this] {
            gameData.dataSave.hintCount = AddSaturating(gameData.dataSave.hintCount, 1);
            SaveGameData();
            refHint();
        };
        AdManager::Instance->ShowRewardAd();
    }
}

void GameControl::refHint() {
    const DataSaveModule& data = gameData.dataSave;
    if (data.hintCount >= 1) {
        tHintCount->text = std::to_string(data.hintCount);
        CountObj->SetActive(true);
        ADobj->SetActive(false);
        Coinobj->SetActive(false);
        return;
    }
    CountObj->SetActive(false);
    const bool canBuy = data.coinCount >= kHintPrice;
    ADobj->SetActive(!canBuy);
    Coinobj->SetActive(canBuy);
}

void GameControl::StopHint() {
    StopCoroutine(hintCrt);
    hintLine->ClearHintLine();
    hintStep = 0;
    isHinting = false;
}

Routine GameControl::HintSequence() {
    isHinting = true;
    if (!listUndoModuleInitLine1.empty() || !listUndoModuleInitLine2.empty()) {
        SettleCard();
        ClearOldLevel();
        InitGoalLines();
        InitNewtLevel();
        co_await WaitSeconds{kHintRebuildWait};
    }

    // The first script, then the second. The first is read from the level table again at
    // each step; the second is taken once.
    std::optional<LevelEntries> second;
    for (int script = 0; script < 2; ++script) {
        const LevelModule* level = CurrentLevelRecord();
        if (!level) break;
        if (script == 1) {
            second = level->tips_2;
            if (!second || second->empty()) break;
        } else if (level->tips.empty()) {
            Log::Info("Khong co hint 1 ");
            continue;
        }
        const int count = static_cast<int>(script == 0 ? level->tips.size() : second->size());
        int shown = 0;
        hintStep = 0;
        // The arrow starts at the segment's middle on the card at rest, not where a sliding
        // card has carried it.
        while (Tween::IsTweening(kCardSlide)) co_await NextFrame{};
        while (hintStep < count) {
            if (hintStep != shown) {
                co_await NextFrame{};
                continue;
            }
            const LevelModule* now = CurrentLevelRecord();
            if (script == 0 && (!now || static_cast<int>(now->tips.size()) <= hintStep)) break;
            const auto& step = (script == 0 ? now->tips : *second)[static_cast<std::size_t>(hintStep)];
            PointCell* target = listPointCell[static_cast<std::size_t>(step[2])];
            hintPc1_ = listPointCell[static_cast<std::size_t>(step[0])];
            hintPc2_ = listPointCell[static_cast<std::size_t>(step[1])];
            hintLine->CreateHintLine(hintPc1_, hintPc2_, target);
            hintTargetPointCell = target;
            ++shown;
        }
    }

    hintLine->ClearHintLine();
    isHinting = false;
}
