#include "flow/WinPopupControl.h"

#include <string>

#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "data/CalendarDay.h"
#include "data/DailyRecord.h"
#include "data/Stars.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

namespace {
constexpr float kPopTime = 1.0f;
constexpr float kPopAmplitude = 1.70158f;
constexpr float kPopPeriod = 0.3f;

// "Perfect — 3 bends", "5 bends · best 3", "3 bends · hint used" (a hint spoils even a win in
// the par), or the bends alone for a level without a par.
std::string ScoreLine(const GameControl::WinScore& score) {
    const std::string bends = LanguageManager::GetPlural(LanguageKey::bends_made, score.bends);
    if (!score.par) return bends;
    if (score.perfect()) return FillIn(LanguageManager::GetText(LanguageKey::perfect_bends), bends);
    if (score.hinted) return bends + " · " + LanguageManager::GetText(LanguageKey::hint_used);
    return bends + " · " + FillIn(LanguageManager::GetText(LanguageKey::best_bends), std::to_string(*score.par));
}

bool IsModeLevelOnBoard() {
    const auto levels = GameManager::LevelDataDict.find(GameManager::currentGameMode);
    if (levels == GameManager::LevelDataDict.end()) return false;
    const auto level = levels->second.find(GameManager::currentLevel);
    return level != levels->second.end() && level->second == GameManager::currenLevelModule;
}

void EnableCoinLine(WinPopupControl& popup, bool on) {
    if (popup.tFirstTimeCoins) popup.tFirstTimeCoins->enabled(on);
    if (popup.tCoinAddValue) popup.tCoinAddValue->enabled(on);
    if (popup.iCoinIcon) popup.iCoinIcon->enabled(on);
}
}  // namespace

void WinPopupControl::OnEnable() {
    if (touchBlocker) touchBlocker->SetActive(true);
    Transform& t = transform();
    t.position({0, 0, 0});
    t.localScale({0, 0, 0});
    Tween::Scale(gameObject(), 1.0f, kPopTime).Ease(Ease::OutElastic, kPopAmplitude, kPopPeriod);

    if (tCaption) tCaption->text = LanguageManager::GetText(LanguageKey::level);
    if (tCompleted) tCompleted->text = LanguageManager::GetText(LanguageKey::succeed);
    const auto score = GameControl::instance ? GameControl::instance->winScore() : std::nullopt;
    const bool perfect = score && score->perfect();
    if (tScore) tScore->text = score ? ScoreLine(*score) : "";
    if (starEarned) starEarned->SetActive(perfect);
    if (starMissed) starMissed->SetActive(!perfect);
    if (GameManager::currenLevelModule && GameManager::currenLevelModule == gameData.dailyLevel) {
        // Its score against its par shows; the day counts, a level's star does not.
        ShowDailyWin();
        return;
    }
    if (gameData.codeLevel) {
        // A level from a code is no step of a mode's list: no frontier moves, nothing is paid,
        // and no star is kept.
        if (tLevel) tLevel->text = LanguageManager::GetText(LanguageKey::shared_level);
        EnableCoinLine(*this, false);
        return;
    }
    if (tLevel) tLevel->text = std::to_string(GameManager::currentLevel);
    // A perfect replay of a won level earns its star too; the frontier stays where it is. A star
    // names a level of the mode's list, so a puzzle from elsewhere on the board earns none there.
    bool save = perfect && IsModeLevelOnBoard() &&
                AddStar(GameManager::dataSave, GameManager::currentGameMode, GameManager::currentLevel);
    // From here on currentLevel names the next level.
    GameManager::currentLevel += 1;
    if (GameManager::lvMax() < GameManager::currentLevel) {
        EnableCoinLine(*this, true);
        if (tFirstTimeCoins) tFirstTimeCoins->text = LanguageManager::GetText(LanguageKey::earn_money);
        AudioManager::PlaySound(AudioClipType::AC_GET_COIN);
        // The new frontier, its coins and the star reach the disk in one save, so a kill
        // cannot part them.
        GameManager::StoreLvMax(GameManager::currentLevel);
        GameManager::dataSave.coinCount = AddSaturating(GameManager::dataSave.coinCount, kFirstWinCoins);
        save = true;
    } else {
        EnableCoinLine(*this, false);
    }
    if (save) GameManager::SaveData();
}

void WinPopupControl::ShowDailyWin() {
    DataSaveModule& data = GameManager::dataSave;
    const bool first = RecordDailySolved(data, gameData.dailyDay);
    if (tCaption) tCaption->text = LanguageManager::GetText(LanguageKey::daily_title);
    if (tLevel) tLevel->text = std::to_string(DateOfDay(gameData.dailyDay).day);
    if (tCompleted) tCompleted->text = LanguageManager::GetPlural(LanguageKey::daily_streak, data.daily->streak);
    EnableCoinLine(*this, first);
    if (!first) return;
    if (tFirstTimeCoins) tFirstTimeCoins->text = LanguageManager::GetText(LanguageKey::earn_money);
    AudioManager::PlaySound(AudioClipType::AC_GET_COIN);
    // The day and its coins reach the disk in one save.
    data.coinCount = AddSaturating(data.coinCount, kFirstWinCoins);
    GameManager::SaveData();
}

void WinPopupControl::OnDisable() {
    if (touchBlocker) touchBlocker->SetActive(false);
}

void WinPopupControl::Next() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (GameControl::instance && GameControl::instance->blackLayer) GameControl::instance->blackLayer->SetActive(false);
    if (PopupManager::instance) PopupManager::instance->HidePopup(PopupName::Win);
    if (gameData.codeLevel) {
        GameManager::gameState(GameState::Menu);
        return;
    }
    if (gameData.dailyLevel) {
        GameManager::gameState(GameState::Daily);
        return;
    }
    const auto levels = GameManager::LevelDataDict.find(GameManager::currentGameMode);
    if (levels != GameManager::LevelDataDict.end() && levels->second.count(GameManager::currentLevel)) {
        GameManager::gameState(GameState::Playing);
        if (GameControl::instance) GameControl::instance->NextLevel();
    } else {
        GameManager::gameState(GameState::Menu);
    }
}

void WinPopupControl::Share() { Log::Info("Share"); }
