/*
 * Judges a frame of the running game by comparing a snapshot taken before it with the state found
 * after it, and appends a sentence for each broken rule to the caller's list. Before has to run
 * ahead of each After, because the win, coin and frontier rules are about what changed between the
 * two. The board's past is checked differently: its undo records are played backwards on a copy of
 * the board model, so the game's own board stays as it is. What carries over from frame to frame
 * is the earlier snapshot, the count of wins and the place reached in the log. AtHome uses none of
 * these and reads only the present state.
 */
#include "monkey/MonkeyChecks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "flow/StatisticsCard.h"
#include "looks/GameCanvas.h"
#include "looks/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "rules/Board.h"
#include "tutorial/TutorialControl.h"

namespace {

using Pair = std::pair<int, int>;

// Puts the smaller dot first, so that 4-0 and 0-4 compare as the same segment. std::minmax returns
// references to the parameters; the Pair return type copies the values out while they still exist.
Pair Sorted(int a, int b) { return std::minmax(a, b); }

// Uses find and not the index operator, which would add an empty entry for a mode that has none.
// Such a mode counts zero levels, so its frontier may only be 1.
int32_t LevelCount(int mode) {
    const auto found = GameManager::LevelDataDict.find(GameMode(mode));
    return found == GameManager::LevelDataDict.end() ? 0 : int32_t(found->second.size());
}

// The frontier is the level whose win counts as a first win. A number matching none of the modes
// gives 0, which CheckCounters reports because a frontier starts at 1.
int32_t Frontier(int mode) {
    const DataSaveModule& d = GameManager::dataSave;
    switch (GameMode(mode)) {
        case GameMode::Normal: return d.normalLevelMax;
        case GameMode::Copy: return d.copyLevelMax;
        case GameMode::Double: return d.doubleLevelMax;
    }
    return 0;
}

// A missing manager, entry or object counts as hidden: a check that wants the popup then fails,
// and a check that wants it gone passes.
bool Shown(PopupName name) {
    const auto* entry = PopupManager::instance ? PopupManager::instance->GetPopupStruct(name) : nullptr;
    return entry && entry->popupObject && entry->popupObject->activeSelf();
}

std::string StateName(GameState s) { return GameStateName(s); }

// With no ads manager or no consent object the answer is false, and CheckScreens then expects time
// to run.
bool ConsentUp() {
    const AdManager* ads = AdManager::Instance;
    return ads && ads->GDPR && ads->GDPR->activeInHierarchy();
}

// Compares the clip set on the music source with the one filed under the type. No manager, no
// source and a type without a clip all give false.
bool MusicIs(AudioClipType type) {
    const AudioManager* audio = AudioManager::instance;
    if (!audio || !audio->AS_MUSIC) return false;
    const auto found = audio->audioDic.find(type);
    return found != audio->audioDic.end() && audio->AS_MUSIC->clip() == found->second;
}

// Undoing every record of one set, latest first, must find each bend's legs and give that set's
// start. With one set on the board, each record also says truly whether its dot was hidden
// before its bend (with two, the other set's bends in between are not known here).
void CheckUndoAll(const rules::Board& now, int set, const std::vector<UndoModule>& records, const LevelEntries* start,
                  std::vector<std::string>& faults) {
    rules::Board undone = now;
    const std::string name = "set " + std::to_string(int(LineTypeOfSet(set)));
    // The order matters because a later bend may have split a leg of an earlier one. Bend 0-4 onto
    // 12, then 0-12 onto 10: the first record looks for 0-12, which is back only once the second
    // has been undone.
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        const rules::Move& m = r->move;
        if (m.set != set) faults.push_back("an undo record of another set in the list of " + name);
        for (const rules::Segment leg : rules::Legs(m.segment, m.target)) {
            // Both legs must be on the board before Unbend may join them. A missing one ends the
            // walk, since the older records and the comparison with the start would only report
            // the same break again.
            if (rules::FindSegment(undone.sets[set], leg.pc1, leg.pc2) < 0) {
                faults.push_back("undo of " + name + " finds no segment " + std::to_string(leg.pc1) + "-" +
                                 std::to_string(leg.pc2));
                return;
            }
        }
        undone = rules::Unbend(undone, m);
        // After the Unbend the copy is the board as it stood before this bend, and clearDot must
        // be the opposite of "shown" there. With 0-4 alone bent onto 12, no segment ended at 12
        // before, so the dot was hidden and the record must say true.
        if (now.sets[1 - set].empty() && r->clearDot == rules::ShownDots(undone)[static_cast<std::size_t>(m.target)])
            faults.push_back("an undo record of " + name + " misremembers whether dot " + std::to_string(m.target) +
                             " was shown");
    }
    // Multisets, so that a segment doubled or lost among equal ones still makes a difference. The
    // order of segments and the direction of each do not count.
    std::multiset<Pair> got, want;
    for (const rules::Segment s : undone.sets[set]) got.insert(Sorted(s.pc1, s.pc2));
    // With no start given, the wanted set stays empty: a level without a second set must undo to
    // no second segments at all.
    if (start)
        for (const auto& e : *start) want.insert(Sorted(e[0], e[1]));
    if (got != want) faults.push_back("undoing every bend of " + name + " does not give the level's start");
}

}  // namespace

MonkeyChecks::Snapshot MonkeyChecks::Take() {
    Snapshot s;
    s.state = GameManager::gameState();
    for (int m = 0; m < 3; ++m) s.frontiers[size_t(m)] = Frontier(m);
    s.coins = GameManager::dataSave.coinCount;
    s.level = GameManager::currentLevel;
    s.mode = int(GameManager::currentGameMode);
    s.daily = gameData.dailyLevel != nullptr;
    s.dailyDays = GameManager::dataSave.daily ? GameManager::dataSave.daily->solved.size() : 0;
    s.manager = GameManager::instance;
    // Held weakly, so the snapshot does not keep the manager alive. Without a manager the pointer
    // stays empty and reads as expired, which is why After tests the address for null before it
    // asks.
    if (GameManager::instance) s.managerAlive = GameManager::instance->life().Watch();
    return s;
}

void MonkeyChecks::Before() { before_ = Take(); }

// Skips a frame in which the manager was replaced, as the earlier snapshot then belongs to another
// scene. Errors logged in such a frame are not lost: the place in the log does not move, and the
// next frame that is checked reads them.
void MonkeyChecks::After(std::vector<std::string>& faults) {
    // A scene loaded in this frame has not started yet (its start shows the menu).
    if (GameManager::instance != before_.manager || (before_.manager && before_.managerAlive.expired())) return;
    // One snapshot serves both the counter and the win checks, so they agree on whether this frame
    // entered the win. The later checks read the game directly.
    const Snapshot now = Take();
    CheckCounters(now, faults);
    CheckWin(now, faults);
    CheckBoard(faults);
    CheckTutorial(faults);
    CheckScreens(faults);
    CheckLog(faults);
}

void MonkeyChecks::CheckCounters(const Snapshot& now, std::vector<std::string>& faults) const {
    const DataSaveModule& d = GameManager::dataSave;
    if (d.coinCount < 0) faults.push_back("coins below zero: " + std::to_string(d.coinCount));
    if (d.hintCount < 0) faults.push_back("hints below zero: " + std::to_string(d.hintCount));
    for (int m = 0; m < 3; ++m) {
        const int32_t f = now.frontiers[size_t(m)];
        // One past the last level is allowed and means that all are won: with 30 levels the range
        // is 1 to 31.
        if (f < 1 || f > LevelCount(m) + 1)
            faults.push_back("frontier of mode " + std::to_string(m) + " is " + std::to_string(f) + " with " +
                             std::to_string(LevelCount(m)) + " levels");
    }
    // Only the frame that enters the win state may raise coins or move a frontier; CheckWin then
    // judges by how much. Coins may fall in any frame, since they can be spent, but a frontier may
    // not move either way.
    const bool won = before_.state != GameState::Win && now.state == GameState::Win;
    if (!won && now.coins > before_.coins)
        faults.push_back("coins rose from " + std::to_string(before_.coins) + " to " + std::to_string(now.coins) +
                         " outside a win");
    if (!won && now.frontiers != before_.frontiers) faults.push_back("a frontier moved outside a win");
}

// Acts only on the step into the win state, so a win popup that stays up for many frames counts as
// one win. The level and mode come from the earlier snapshot, because by now the current level
// already names the next one.
void MonkeyChecks::CheckWin(const Snapshot& now, std::vector<std::string>& faults) {
    if (before_.state == GameState::Win || now.state != GameState::Win) return;
    ++wins_;
    const std::string level = "level " + std::to_string(before_.level) + " of mode " + std::to_string(before_.mode);
    if (GameControl* board = GameControl::instance) {
        // An empty line list is reported too, whatever the rules say of the model.
        if (!rules::IsWon(board->boardModel(), board->goalModel()) || board->listLine.empty())
            faults.push_back("a win of " + level + " with the board not won");
    }
    if (before_.daily) {
        // The day's puzzle: its day is solved (paying once), and the level lists stay as they were.
        const bool first = now.dailyDays == before_.dailyDays + 1;
        // Going from 4 solved days to 5 is a first solve and pays 10 coins; staying at 4 is a
        // replay and pays nothing; any other step is a fault.
        if (!first && now.dailyDays != before_.dailyDays) faults.push_back("a daily win changed the days solved by more than one");
        if (now.coins != before_.coins + (first ? 10 : 0))
            faults.push_back("a daily win paid " + std::to_string(now.coins - before_.coins) + " coins");
        if (now.frontiers != before_.frontiers || now.level != before_.level) faults.push_back("a daily win moved a level list");
        // The rules below are for the level lists, which a daily win must leave alone.
        return;
    }
    if (now.level != before_.level + 1) faults.push_back("the win of " + level + " did not name the next level");
    const size_t m = size_t(before_.mode);
    const int32_t frontier = before_.frontiers[m];
    if (before_.level > frontier) faults.push_back("a win of the locked " + level);
    // With the frontier at 7, winning level 7 must move it to 8 and pay 10 coins, while winning
    // level 3 again must change neither. A locked level is not a first win either, so it may not
    // pay.
    const bool first = before_.level == frontier;
    const int32_t wantFrontier = first ? frontier + 1 : frontier;
    const int32_t wantCoins = before_.coins + (first ? 10 : 0);
    if (now.frontiers[m] != wantFrontier)
        faults.push_back("the win of " + level + " moved the frontier from " + std::to_string(frontier) + " to " +
                         std::to_string(now.frontiers[m]));
    if (now.coins != wantCoins)
        faults.push_back("the win of " + level + " paid " + std::to_string(now.coins - before_.coins) + " coins");
}

// Holds three records of the same position against each other: the lines on the card, the undo
// lists and the dots. It runs in each checked frame, whether or not a bend was made.
void MonkeyChecks::CheckBoard(std::vector<std::string>& faults) const {
    GameControl* board = GameControl::instance;
    const auto& level = GameManager::currenLevelModule;
    if (!board || !level) return;
    const bool laidOut = !board->listLine.empty() || !board->listUndoModuleInitLine1.empty() ||
                         !board->listUndoModuleInitLine2.empty();
    if (!laidOut) return;  // between a build and its lay-out

    for (const Line* l : board->listLine)
        if (l->lineType() != LineType::init_line_1 && l->lineType() != LineType::init_line_2)
            faults.push_back("a segment of set " + std::to_string(int(l->lineType())) + " on the main card");
    const rules::Board now = board->boardModel();
    CheckUndoAll(now, 0, board->listUndoModuleInitLine1, &level->init_line, faults);
    // The second set is optional in a level; null tells CheckUndoAll to expect nothing left once
    // its records are undone.
    CheckUndoAll(now, 1, board->listUndoModuleInitLine2, level->init_line_2 ? &*level->init_line_2 : nullptr, faults);

    const LineType active = board->mainLineType();
    const auto* wantList = active == LineType::init_line_2 ? &board->listUndoModuleInitLine2 : &board->listUndoModuleInitLine1;
    // Compares addresses, not contents: two lists may look alike, for instance when both are
    // empty, and a new bend would still be recorded in the wrong one.
    if (board->listUndoModuleMain != wantList) faults.push_back("the undo list in use is not the active set's");

    // The rules' view of which dots have a segment's end on them. Each dot on the card must be
    // shown exactly when its bit is set.
    const std::bitset<rules::kDotCount> shown = rules::ShownDots(now);
    for (const PointCell* pc : board->listPointCell)
        if (pc->isEnablePoint() != shown[static_cast<std::size_t>(pc->id)])
            faults.push_back("dot " + std::to_string(pc->id) + (pc->isEnablePoint() ? " is shown with no segment on it"
                                                                                     : " is hidden under a segment's end"));
}

void MonkeyChecks::CheckTutorial(std::vector<std::string>& faults) const {
    const TutorialControl* t = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
    if (!t) return;
    // Checked in both directions, and before the early return, so that an overlay left behind by a
    // finished tutorial is caught as well.
    if (t->gameObject()->activeSelf() != t->haveTutorial)
        faults.push_back(t->haveTutorial ? "a tutorial runs with its overlay hidden" : "the tutorial's overlay shows with no tutorial");
    if (!t->haveTutorial) return;
    const GameMode mode = GameManager::currentGameMode;
    const GameState state = GameManager::gameState();
    if (GameManager::currentLevel != 1 || mode == GameMode::Copy)
        faults.push_back("a tutorial runs on level " + std::to_string(GameManager::currentLevel) + " of mode " +
                         std::to_string(int(mode)));
    // A tutorial may start under the pause popup or the shop, opened during the card's slide.
    const bool overBoard = state == GameState::Playing || state == GameState::Pause || state == GameState::Shopping;
    if (!overBoard || !Shown(PopupName::GamePlay))
        faults.push_back("a tutorial runs in state " + StateName(state) + " away from the board");
}

void MonkeyChecks::CheckScreens(std::vector<std::string>& faults) const {
    const GameState state = GameManager::gameState();
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back("in state " + StateName(state) + ": " + what);
    };
    switch (state) {
        case GameState::Menu:
            // The statistics screen stands in the menu's place while it is open.
            need(Shown(StatisticsCard::isOpen() ? PopupName::Statistics : PopupName::Menu), "the menu is hidden");
            need(MusicIs(AudioClipType::AC_BGM_MENU), "the menu's music does not play");
            break;
        case GameState::SelectLevel: need(Shown(PopupName::SelectLevel), "the level list is hidden"); break;
        case GameState::Sharing: need(Shown(PopupName::Share), "the share screen is hidden"); break;
        case GameState::Making: need(Shown(PopupName::Editor), "the editor is hidden"); break;
        case GameState::Daily:
            need(Shown(PopupName::Daily), "the daily screen is hidden");
            need(MusicIs(AudioClipType::AC_BGM_MENU), "the menu's music does not play");
            break;
        case GameState::Playing:
            // During the fade the screens are still changing places, so none of the rules for play
            // apply yet. The break leaves only the switch; the check of time below still runs.
            if (GameManager::fadingIntoPlay()) break;
            need(Shown(PopupName::GamePlay), "the board is hidden");
            need(!Shown(PopupName::Pause) && !Shown(PopupName::Shop) && !Shown(PopupName::Win), "a popup is over the board");
            need(!Shown(PopupName::Menu) && !Shown(PopupName::SelectLevel) && !Shown(PopupName::Daily),
                 "the menu, the level list or the daily screen shows");
            // Either of the two level tunes will do.
            need(MusicIs(AudioClipType::AC_BGM_GAME_1) || MusicIs(AudioClipType::AC_BGM_GAME_2),
                 "no level music plays");
            break;
        case GameState::Win: need(Shown(PopupName::Win) && Shown(PopupName::GamePlay), "no win popup over the board"); break;
        case GameState::Pause: need(Shown(PopupName::Pause) && Shown(PopupName::GamePlay), "no pause popup over the board"); break;
        case GameState::Shopping: need(Shown(PopupName::Shop) && Shown(PopupName::GamePlay), "no shop over the board"); break;
    }
    // Time must stand still exactly while the consent question is up. The pause popup and the shop
    // are no exception: under them the time scale may not be zero.
    const bool stopped = engine_.time().timeScale() == 0;
    if (stopped != ConsentUp()) faults.push_back(stopped ? "time stands still with no consent question" : "time runs under the consent question");
}

// logSeen_ outlives the call, so each line is judged once and an error is reported in one frame
// only. This relies on the sink keeping its lines in place and adding new ones at the end.
void MonkeyChecks::CheckLog(std::vector<std::string>& faults) {
    const auto& lines = log_.all();
    for (; logSeen_ < lines.size(); ++logSeen_)
        if (lines[logSeen_].level == LogLevel::Error) faults.push_back("logged error: " + lines[logSeen_].text);
}

// Stricter than the per-frame menu check. It needs no snapshot, but must wait for the menu's slide
// to end, or the position test below would fail.
void MonkeyChecks::AtHome(std::vector<std::string>& faults) const {
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back("back on the menu: " + what);
    };
    need(GameManager::gameState() == GameState::Menu, "the state is " + StateName(GameManager::gameState()));
    for (PopupName name : {PopupName::SelectLevel, PopupName::GamePlay, PopupName::Win, PopupName::Pause, PopupName::Shop})
        need(!Shown(name), std::string(PopupNameName(name)) + " still shows");
    // The height is compared with a tolerance of 0.001, as a slide in floats need not end on the
    // exact start value.
    if (const auto* menu = PopupManager::instance ? PopupManager::instance->GetPopupStruct(PopupName::Menu) : nullptr)
        need(std::abs(menu->popupObject->transform().position().y - menu->startPos.y) < 1e-3f, "the menu is not at rest");
    need(MusicIs(AudioClipType::AC_BGM_MENU), "the menu's music does not play");
    const TutorialControl* t = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
    need(!t || !t->haveTutorial, "a tutorial runs");
    const GameCanvas* canvas = GameCanvas::instance;
    need(!canvas || !canvas->blackLayer->gameObject()->activeSelf(), "the dimming layer shows");
    // Exactly 1 is wanted here, so slowed time fails too, where CheckScreens only tells zero from
    // the rest.
    need(engine_.time().timeScale() == 1, "time does not run");
}
