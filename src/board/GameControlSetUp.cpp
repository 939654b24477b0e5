// Level set-up and teardown: the three ways into a level, the clearing of the old one, the
// goal figure, the starting segments, the switch of the active line type, and the two
// primitives every main-card segment is made and removed with.
#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "board/ShuffleList.h"
#include "board/TutorialGate.h"
#include "data/GameFlow.h"
#include "looks/BackgroundControl.h"
#include "looks/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/Board.h"
#include "texts/LanguageManager.h"

namespace {
constexpr float kMainLineWidth = 0.2f;
constexpr float kGoalLineWidth = 0.1f;
constexpr int kGoalLineOrder = 2;
const Vector3 kMarkerParked{20, 0, 0};
const char* const kInterstitialCounterKey = "Count";
// Where the card rests for play; the level tools check the picks of every hint at these.
constexpr Vector3 kCardRestAtStart = rules::kCardAtStart;
constexpr Vector3 kCardRestAtNext = rules::kCardAtNext;
}  // namespace

// Every slide of the card runs under this one id, so SettleCard can stop whichever leg is under
// way.
const char* const GameControl::kCardSlide = "CardSlide";

// Ends a running slide at the place the card was heading for; with no slide running it leaves the
// card alone. It relies on cardRest_ being set before a slide starts, as StartNewLevel and
// NextLevel do.
void GameControl::SettleCard() {
    if (!Tween::IsTweening(kCardSlide)) return;
    Tween::Kill(kCardSlide);
    card->localPosition(cardRest_);
}

TutorialGate* GameControl::tutorial() {
    return GameConfig::instance ? GameConfig::instance->tutorialGate : nullptr;
}

bool GameControl::BarControlsLive() {
    // Only in play: after the last level's Next the bar stays in view while the menu slides
    // in, and a restart then would build a level that does not exist. Not during the win
    // wait either: the figure being lit is the win the popup pays for, so it stands.
    // Nor while a segment is held: the device holding it lets it go, not another one's press.
    return GameFlow::State() == GameState::Playing && !TutorialRunning() &&
           !(instance && (instance->isWinSequenceRunning() || instance->selectedLine));
}

bool GameControl::TutorialRunning() {
    const TutorialGate* t = tutorial();
    return t && t->haveTutorial;
}

// The old level goes and the new goal figure is built at once, while the segments wait until the
// card has slid in. The hint run is stopped before the clearing, while the old board still stands.
void GameControl::StartNewLevel() {
    const int r = engine().random().Range(0, 100);
    AudioManager::PlayMusic(r < 51 ? AudioClipType::AC_BGM_GAME_2 : AudioClipType::AC_BGM_GAME_1);
    StopHint();
    hintUsed_ = false;
    ClearOldLevel();
    InitGoalLines();

    topObj->transform().position({0, 20, 0});
    Tween::MoveY(topObj, startTopObjPos.y, kBarsSlideTime).Delay(kBarsDelay);
    bottomRect->anchoredPosition({0, -1000});
    Tween::LocalMoveY(bottomRect->gameObject(), startBottomObjPos.y, kBarsSlideTime).Delay(kBarsDelay);

    card->localPosition({20, kCardRestAtStart.y, 0});
    cardRest_ = kCardRestAtStart;
    // Taken after ClearOldLevel, which raises the count through LeaveLevel; taken before it, the
    // number would never match. If the clearing makes it 5, the slide carries 5, and a restart
    // meanwhile makes it 6, so the callback returns without laying the segments out a second time.
    const uint64_t build = buildCount_;
    Tween::LocalMoveX(&card->gameObject(), 0, kCardInTime).Id(kCardSlide).OnComplete([this, build] {
        // A restart or a hint's rebuild has laid the level out, or the player has left it.
        if (build != buildCount_) return;
        InitNewtLevel();
        // Only the first numbered level has a tutorial; a shared or daily level leaves
        // currentLevel standing, so both are ruled out by name. The lay-out comes first because it
        // may have just asked for an interstitial, which StartTutorialWhenSeen then waits out.
        if (gameData.currentLevel == 1 && !gameData.codeLevel && !gameData.dailyLevel) StartTutorialWhenSeen();
    });

    ApplyModeLook();
}

namespace {
// No full-screen ad covers the board: game time runs under one, so the tutorial's
// introduction would pass unseen.
bool NoAdOverBoard() { return !(AdManager::Instance && AdManager::Instance->IsFullScreenAdShowing()); }
}  // namespace

void GameControl::StartTutorialWhenSeen() {
    if (NoAdOverBoard()) {
        StartTutorialNow();
        return;
    }
    // The handle is kept so that LeaveLevel can stop the wait when the board goes before the ad
    // does.
    tutorialCrt_ = StartCoroutine(StartTutorialAfterAd(buildCount_));
}

void GameControl::StartTutorialNow() {
    TutorialGate* t = tutorial();
    if (!t) return;
    if (gameData.currentGameMode == GameMode::Normal) t->StartTutorial(GameMode::Normal);
    if (gameData.currentGameMode == GameMode::Double) t->StartTutorial(GameMode::Double);
}

// Looks again once a frame until no ad is showing, then compares build numbers, so a tutorial is
// not started on a board that has since been replaced.
Routine GameControl::StartTutorialAfterAd(uint64_t build) {
    while (!NoAdOverBoard()) co_await NextFrame{};
    if (build == buildCount_) StartTutorialNow();
}

// The mode's number is the index into both look lists. A mode past 2, or past the end of either
// list, leaves the present look untouched rather than changing half of it.
void GameControl::ApplyModeLook() {
    const auto i = static_cast<std::size_t>(gameData.currentGameMode);
    const BackgroundControl* look = BackgroundControl::instance;
    if (!look || i > 2 || i >= look->top.size() || i >= look->colors.size()) return;
    GameTop->sprite = look->top[i];
    card->gameObject().GetComponent<SpriteRenderer>()->color(look->colors[i]);
    goalCard->gameObject().GetComponent<SpriteRenderer>()->color(look->colors[i]);
}

// The old segments go before the card moves, so it slides out empty to -12, jumps to 12 and comes
// back to 0, where the new segments are laid out. The goal figure is already the new one during
// the slide.
void GameControl::NextLevel() {
    StopHint();
    hintUsed_ = false;
    ClearOldLevel();
    InitGoalLines();
    const uint64_t build = buildCount_;
    cardRest_ = kCardRestAtNext;
    Tween::LocalMoveX(&card->gameObject(), -12, kCardOutTime).Id(kCardSlide).OnComplete([this, build] {
        card->localPosition({12, kCardRestAtNext.y, 0});
        Tween::LocalMoveX(&card->gameObject(), 0, kCardInTime).Id(kCardSlide).OnComplete([this, build] {
            if (build == buildCount_) InitNewtLevel();
        });
    });
}

// No slide here: the card is put at rest and the level laid out in the same call. Unlike the other
// two ways in, this leaves hintUsed_ as it was, so a restart does not wipe out that a hint was
// used.
void GameControl::RestartLevel() {
    if (!BarControlsLive()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    StopHint();
    SettleCard();
    ClearOldLevel();
    InitGoalLines();
    InitNewtLevel();
}

// Raising the count makes the callbacks of a slide still under way stale, since they compare it
// with the number they captured.
void GameControl::LeaveLevel() {
    ++buildCount_;
    StopCoroutine(winCrt_);
    StopCoroutine(tutorialCrt_);
    isWinning_ = false;
}

// Has to run before InitGoalLines and InitNewtLevel, because it chooses the level module both of
// them read.
void GameControl::ClearOldLevel() {
    // The old board's pending lay-out, win wait and tutorial end with it.
    LeaveLevel();
    canClickLine = true;
    tabPlace_.reset();
    midPoint->position(kMarkerParked);
    crossSprite->transform().position(kMarkerParked);
    listUndoModuleInitLine1.clear();
    listUndoModuleInitLine2.clear();
    listUndoModuleMirrorLine.clear();
    listRedoInitLine1.clear();
    listRedoInitLine2.clear();
    hintStep = 0;
    // Every dot is hidden here; CreateLine shows again those that a segment of the new level ends
    // on.
    for (PointCell* pc : listPointCell) {
        pc->isEnablePoint(false);
        pc->point->sortingOrder(PointCell::kOrderReset);
    }
    for (Line* line : listLine) engine().Destroy(line->gameObject());
    for (Line* line : listLineGoal) engine().Destroy(line->gameObject());

    // A shared level goes before a daily one, and a daily one before the numbered level of the
    // mode. ShowLevelLabel follows the same order, so a change here needs the same change there.
    const auto& levels = gameData.LevelDataDict[gameData.currentGameMode];
    const auto found = levels.find(gameData.currentLevel);
    if (gameData.codeLevel) {
        gameData.currenLevelModule = gameData.codeLevel->level;
    } else if (gameData.dailyLevel) {
        gameData.currenLevelModule = gameData.dailyLevel;
    } else if (found != levels.end() && found->second) {
        gameData.currenLevelModule = found->second;
    } else {
        Log::Error("board: no level " + std::to_string(gameData.currentLevel) + " in mode " +
                   std::to_string(static_cast<int>(gameData.currentGameMode)) + "; the board stays empty");
        // An empty module rather than null, because InitGoalLines and InitNewtLevel dereference it
        // without a check.
        gameData.currenLevelModule = std::make_shared<LevelModule>();
    }

    listLine.clear();
    listLineGoal.clear();
    // The list must hold at least two colours: the search for a partner starts at the second
    // entry, and that entry is also the fallback when no colour passes MayMeet.
    ShuffleList::Shuffle(listColorTemp);
    GameConfig::mainColor = listColorTemp[0];
    // The second set takes the first colour after it that stays apart from it for everyone.
    const auto partner = std::find_if(listColorTemp.begin() + 1, listColorTemp.end(),
                                      [](Color c) { return GameConfig::instance->MayMeet(GameConfig::mainColor, c); });
    GameConfig::mainColor2 = partner != listColorTemp.end() ? *partner : listColorTemp[1];
    // The first level of Double mode has fixed colours, so they replace the shuffled pair.
    if (gameData.currentGameMode == GameMode::Double && gameData.currentLevel == 1 && !gameData.codeLevel) {
        GameConfig::mainColor = GameConfig::instance->listLineColors[0];
        GameConfig::mainColor2 = GameConfig::instance->listLineColors[1];
    }
    midPointRender->color(GameConfig::mainColor);
    ShowLevelLabel();
}

void GameControl::ShowLevelLabel() {
    if (!tLevel) return;
    tLevel->text = gameData.codeLevel    ? LanguageManager::GetText(LanguageKey::shared_level)
                   : gameData.dailyLevel ? LanguageManager::GetText(LanguageKey::daily_title)
                                         : LanguageManager::GetText(LanguageKey::level) + std::to_string(gameData.currentLevel);
}

void GameControl::InitGoalLines() {
    for (const auto& entry : gameData.currenLevelModule->goal_line) {
        const int a = entry[0], b = entry[1];
        Line* line = CreateLine(listPointCellGoal[a]->transform().position(),
                                listPointCellGoal[b]->transform().position(), kGoalLineWidth);
        line->lineRenderer->sortingOrder(kGoalLineOrder);
        line->isBeizer = false;
        line->transform().SetParent(goalCard, true);
        // The segment is drawn between dots of the goal card but refers to the same-numbered dots
        // of the main card, so it can be matched by dot with the player's segments. An entry {2,
        // 5} is drawn from goal dot 2 to goal dot 5 and holds main dots 2 and 5.
        line->pc1 = listPointCell[a];
        line->pc2 = listPointCell[b];
        listLineGoal.push_back(line);
        line->lineType(LineType::goal_line);
        line->InitLine();
    }
}

// The counter is kept in the settings and goes 0, 1, 2; the lay-out that finds 2 asks for the ad
// and sets it back to 0, so that is one in three. Restarts come through here and count too.
void GameControl::InitNewtLevel() {
    SettingsStore& prefs = engine().prefs();
    const int32_t count = prefs.GetInt(kInterstitialCounterKey, 0);
    if (count >= 2) {
        if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
        prefs.SetInt(kInterstitialCounterKey, 0);
    } else {
        prefs.SetInt(kInterstitialCounterKey, count + 1);
    }

    auto layOut = [this](const LevelEntries& entries, LineType type) {
        for (const auto& entry : entries) {
            PointCell* p1 = listPointCell[entry[0]];
            PointCell* p2 = listPointCell[entry[1]];
            Line* line = CreateLine(p1, p2, kMainLineWidth);
            line->isBeizer = false;
            listLine.push_back(line);
            // The segment starts as a point on its first dot and grows to its second.
            const Vector3 target = line->point2;
            // The end point was saved in target just above, because this line overwrites it with
            // the start.
            line->point2 = p1->transform().position();
            Tween::To(line->gameObject(), [line] { return line->point2; }, [line](Vector3 v) { line->point2 = v; },
                      target, kGrowTime)
                .Ease(Ease::OutCirc)
                .Delay(kGrowDelay);
            line->lineType(type);
            line->InitLine();
        }
    };
    const LevelModule& level = *gameData.currenLevelModule;
    layOut(level.init_line, LineType::init_line_1);
    if (level.init_line_2 && !level.init_line_2->empty()) layOut(*level.init_line_2, LineType::init_line_2);
    // Comes after both sets are in listLine, since it walks that list to set the dots' looks and
    // the drawing order. It also points undo at the first set's list.
    mainLineType(LineType::init_line_1);
}

// Gives back a bare segment: the caller still sets its dots, parent and type, calls InitLine and
// puts it in a list.
Line* GameControl::CreateLine(Vector3 poin1, Vector3 point2, float width) {
    GameObject* object = engine().Instantiate(linePrefap, Vector3::zero(), 0);
    Line* line = object->GetComponent<Line>();
    line->point1 = poin1;
    line->point2 = point2;
    line->width(width);
    return line;
}

// Also shows both dots, which ClearOldLevel had hidden. The segment is not added to listLine;
// InitNewtLevel and Undo do that themselves.
Line* GameControl::CreateLine(PointCell* p1, PointCell* p2, float width) {
    p1->isEnablePoint(true);
    p2->isEnablePoint(true);
    Line* line = CreateLine(p1->transform().position(), p2->transform().position(), width);
    line->transform().SetParent(card, true);
    line->pc1 = p1;
    line->pc2 = p2;
    return line;
}

// Removes at most one segment, the first of the active set that matches. The return right after is
// needed, because the call erases from the very list this loop is walking.
void GameControl::ClearLine(PointCell* pc1, PointCell* pc2) {
    for (Line* line : listLine) {
        if (line->lineType() == _mainLineType && isLineAMatchLineB(line->pc1, line->pc2, pc1, pc2)) {
            ClearLine(line);
            return;
        }
    }
}

// A segment of the set not in play is left alone. The pointer leaves listLine before the object is
// destroyed, so later walks do not meet it.
void GameControl::ClearLine(Line* line) {
    if (line->lineType() != _mainLineType) return;
    std::erase(listLine, line);
    engine().Destroy(line->gameObject());
}

// Undo works on the list chosen here, so switching the set also switches which bends it takes
// back.
void GameControl::mainLineType(LineType value) {
    if (value == LineType::init_line_2) listUndoModuleMain = &listUndoModuleInitLine2;
    if (value == LineType::init_line_1) listUndoModuleMain = &listUndoModuleInitLine1;
    _mainLineType = value;
    for (Line* line : listLine) {
        if (line->lineType() == value) continue;
        line->pc1->isMainType(false);
        line->pc2->isMainType(false);
        line->lineRenderer->sortingOrder(9);
    }
    // A second pass, so that the active set has the last word on a shared dot: if a segment of
    // each set ends on dot 4, the first pass marks it as not main and this one marks it main in
    // the active colour. In a single pass the result would depend on the order of the list.
    for (Line* line : listLine) {
        if (line->lineType() != value) continue;
        line->pc1->SetColor(line->lineSprite->color());
        line->pc1->isMainType(true);
        line->pc2->SetColor(line->lineSprite->color());
        line->pc2->isMainType(true);
        line->lineRenderer->sortingOrder(10);
    }
}

void GameControl::Setting() {
    // As the pause button: only in play, with no tutorial, fade into play or win wait running.
    if (!GameFlow::CanPause()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // Leaving Playing also ends a held drag, as Update calls CancelDrag in any other state.
    GameFlow::Change(GameState::Pause);
}
