// Hints: the hint button (use a hint, buy one for 50 coins, or watch an advert for one), its
// badges, and the hint run that shows the level's hint steps one at a time as the player
// carries them out.
#include <string>

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/HintLine.h"
#include "board/PointCell.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace {
constexpr int32_t kHintPrice = 50;

const LevelModule& CurrentLevelRecord() {
    return *GameManager::LevelDataDict[GameManager::currentGameMode][GameManager::currentLevel];
}
}  // namespace

void GameControl::Hint() {
    if (TutorialRunning()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    DataSaveModule& data = GameManager::dataSave;
    if (data.hintCount >= 1) {
        --data.hintCount;
        GameManager::SaveData();
        // A new run replaces a running one, which would otherwise wait on unseen steps.
        if (isHinting) StopHint();
        hintCrt = StartCoroutine(HintSequence());
        refHint();
    } else if (data.coinCount >= kHintPrice) {
        data.coinCount -= kHintPrice;
        ++data.hintCount;
        GameManager::SaveData();
        refHint();
    } else if (AdManager::Instance && AdManager::Instance->IsRewardAdLoaded()) {
        AdManager::Instance->RewardAction = [this] {
            ++GameManager::dataSave.hintCount;
            GameManager::SaveData();
            refHint();
        };
        AdManager::Instance->ShowRewardAd();
    }
}

void GameControl::refHint() {
    const DataSaveModule& data = GameManager::dataSave;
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
        ClearOldLevel();
        InitGoalLines();
        InitNewtLevel();
        co_await WaitSeconds{1};
    }

    // The first script is read from the level table at each step; the second once.
    int count = static_cast<int>(CurrentLevelRecord().tips.size());
    int shown = 0;
    if (count == 0) {
        Log::Info("Khong co hint 1 ");
    } else {
        hintStep = 0;
        while (hintStep < count) {
            if (hintStep != shown) {
                co_await NextFrame{};
                continue;
            }
            const auto& step = CurrentLevelRecord().tips[static_cast<std::size_t>(hintStep)];
            hintLine->CreateHintLine(listPointCell[step[0]], listPointCell[step[1]], listPointCell[step[2]]);
            hintTargetPointCell = listPointCell[step[2]];
            ++shown;
        }
    }

    const std::optional<LevelEntries> second = CurrentLevelRecord().tips_2;
    if (second && !second->empty()) {
        hintStep = 0;
        shown = 0;
        count = static_cast<int>(second->size());
        while (hintStep < count) {
            if (hintStep != shown) {
                co_await NextFrame{};
                continue;
            }
            const auto& step = (*second)[static_cast<std::size_t>(hintStep)];
            hintLine->CreateHintLine(listPointCell[step[0]], listPointCell[step[1]], listPointCell[step[2]]);
            hintTargetPointCell = listPointCell[step[2]];
            ++shown;
        }
    }

    hintLine->ClearHintLine();
    isHinting = false;
}
