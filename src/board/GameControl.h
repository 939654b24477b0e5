// The board controller: the two grids of dots, the segments, level set-up, touch editing,
// the win test, undo and hints. Lives on an object of the main scene that is never hidden.
// Its operations are split by concern: GameControl.cpp (creation, start, grids),
// GameControlSetUp.cpp, GameControlInput.cpp, GameControlKeyboard.cpp, GameControlWin.cpp,
// GameControlUndo.cpp, GameControlHint.cpp, GameControlPar.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board/KeyboardMoves.h"
#include "board/LineType.h"
#include "board/UndoModule.h"
#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "rules/Board.h"

class Button;
class GameObject;
class HintLine;
class Image;
class Line;
class PointCell;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
class TutorialGate;

class GameControl : public Component {
public:
    // Fields set by the scene builder are marked "scene"; the templates are named by string.
    Button* bUndo = nullptr;                 // scene
    Button* bRedo = nullptr;                 // scene: shown while the active set has a bend to redo
    Button* bReplay = nullptr;               // scene
    Button* bHint = nullptr;                 // scene
    GameObject* blackLayer = nullptr;        // scene: the win's dark overlay
    Transform* midPoint = nullptr;           // scene: the drag marker
    Ref<Line> selectedLine;                  // the segment being dragged
    static GameControl* instance;
    SpriteRenderer* midPointRender = nullptr;  // scene
    std::string pointCellPrefap;             // scene: the dot template
    Transform* card = nullptr;               // scene: the main card
    Transform* goalCard = nullptr;           // scene

private:
    float pointCellDistance = 1.6f;

public:
    std::vector<PointCell*> listPointCell;
    std::vector<PointCell*> listPointCellGoal;
    std::vector<Line*> listLine;
    std::vector<Line*> listLineGoal;
    std::string linePrefap;                  // scene: the segment template
    bool canClickLine = true;
    GameObject* crossSprite = nullptr;       // scene: the crossing marker
    GameObject* lightEffect = nullptr;       // scene: the win's light band
    int hintStep = 0;
    std::vector<UndoModule> listUndoModuleInitLine1;
    std::vector<UndoModule> listUndoModuleInitLine2;
    std::vector<UndoModule> listUndoModuleMirrorLine;
    std::vector<UndoModule>* listUndoModuleMain = nullptr;  // one of the two lists above
    // The bends undo took back, per set, the latest undone last; a new bend of the set clears its list.
    std::vector<rules::Move> listRedoInitLine1;
    std::vector<rules::Move> listRedoInitLine2;
    HintLine* hintLine = nullptr;            // scene
    bool isHinting = false;
    PointCell* hintTargetPointCell = nullptr;
    GameObject* topObj = nullptr;            // scene
    GameObject* bottomObj = nullptr;         // scene
    Vector3 startTopObjPos;
    Vector3 startBottomObjPos;
    RectTransform* bottomRect = nullptr;     // scene
    Text* tCoinValue = nullptr;              // scene
    Text* tLevel = nullptr;                  // scene
    Text* tHintCount = nullptr;              // scene
    Text* tBends = nullptr;                  // scene: the bends made
    Text* tBest = nullptr;                   // scene: the level's par, empty when it has none
    GameObject* CountObj = nullptr;          // scene: hint badges
    GameObject* ADobj = nullptr;             // scene
    GameObject* Coinobj = nullptr;           // scene
    std::vector<Color> listColorTemp;
    LineType _mainLineType = LineType::goal_line;
    Image* GameTop = nullptr;                // scene
    Vector3 fingerDistance{0, 1, 0};
    int32_t coinTemp = -1;
    int32_t hintCountTemp = -1;
    PointCell* nearestPointCell = nullptr;
    float minDistance = 0;
    RoutineHandle hintCrt;
    // A hint on a changed board rebuilds the level and shows its first step this much later.
    static constexpr float kHintRebuildWait = 1;

    // ---- the active line type (GameControlSetUp.cpp)
    LineType mainLineType() const { return _mainLineType; }
    void mainLineType(LineType value);

    // ---- level set-up and teardown (GameControlSetUp.cpp)
    void StartNewLevel();
    void NextLevel();
    // "Level 12" in the top bar, in the current language.
    void ShowLevelLabel();
    void RestartLevel();
    // The player has left the board for the menu: what the level's build or win still had
    // pending (the card slide's lay-out and tutorial, the win wait) is dropped.
    void LeaveLevel();
    void ClearOldLevel();
    void InitGoalLines();
    void InitNewtLevel();
    Line* CreateLine(PointCell* p1, PointCell* p2, float width);
    Line* CreateLine(Vector3 poin1, Vector3 point2, float width);
    void ClearLine(PointCell* pc1, PointCell* pc2);
    void ClearLine(Line* line);
    void Setting();

    // ---- touch editing (GameControlInput.cpp)
    void GetNearestPointCell(Vector3 pos);
    // From the pointer to the drag point: fingerDistance for a finger, which would hide a
    // drag point under it; none for a mouse, whose pointer hides nothing.
    Vector3 DragOffset() const;
    // The segment of the active type that a press at this world point picks (LinePick), or
    // nullptr when the press is on no such segment's touch area or on a segment springing
    // back (where it is drawn, or where it comes to rest): it goes to no segment under it.
    Line* LineAtPress(Vector2 world) const;
    // The pick-up of a segment: it is held until the device that picked it lets it go.
    void HoldLine(Line* line);

    // ---- keyboard play (GameControlKeyboard.cpp): Tab and Shift+Tab pick the active set's
    // segments in turn, the arrows move the drag point from dot to dot, Enter or Space drops,
    // Escape cancels; U (or Z), H and R press undo, hint and restart, S switches the set.
    // The board takes the keys while it plays and nothing covers its controls.
    bool TakesKeys();
    // Escape belongs to the board this frame: it cancels (or just cancelled) a keyboard drag.
    bool TakesEscape() const;

    // ---- geometry and the win (GameControlWin.cpp), on the dots' world positions
    bool isLineAMatchLineB(const PointCell* pcA1, const PointCell* pcA2, const PointCell* pcB1,
                           const PointCell* pcB2) const;
    bool IsCBetweenAB(Vector3 point1, Vector3 point2, Vector3 pointCheck) const;
    bool LineAIsPartOfLineB(Vector3 A1, Vector3 A2, Vector3 B1, Vector3 B2) const;
    bool LineAIsPartOfLineB(const PointCell* pcA1, const PointCell* pcA2, const PointCell* pcB1,
                            const PointCell* pcB2) const;
    Vector3 CrossPoint(Vector3 p1, Vector3 p2, Vector3 pCheck1, Vector3 pCheck2) const;
    // The main dot at a world position, or nullptr.
    PointCell* DotAt(Vector3 position) const;
    // The board as the rules see it: each set's segments in listLine's order, and the goal.
    rules::Board boardModel() const;
    std::vector<rules::Segment> goalModel() const;
    // What the rules say of a drop of `line` onto main dot `target`: the segment of its set that
    // a leg would meet (on the card-local grid), and whether the drop bends.
    std::optional<rules::Blocker> BendBlocker(const Line& line, int target) const;
    rules::Refusal DropRefusal(const Line& line, int target) const;
    void CheckWin2();
    // The level on the board has been won and its win sequence started (the 2-s wait, then
    // the win popup); a further winning bend starts no second one. Cleared by the next build.
    bool isWinSequenceRunning() const { return isWinning_; }
    // The win sequence: the light band sweeps across the board while the lit figure stands
    // for kWinDelay seconds before the Win state.
    static constexpr float kLightStartX = -12;
    static constexpr float kLightEndX = 12;
    static constexpr float kLightSweepTime = 4;
    static constexpr float kWinDelay = 2;
    // The card's slides (in at a level's start, out and in at Next) carry this tween id.
    static const char* const kCardSlide;
    // A level's build, in seconds. The card slides in (after Next, out first):
    static constexpr float kCardInTime = 1, kCardOutTime = 0.5f;
    // then each segment waits and grows from its first dot to its second;
    static constexpr float kGrowDelay = 0.5f, kGrowTime = 1;
    // at a level's start the top and bottom bars wait and slide back in.
    static constexpr float kBarsDelay = 1, kBarsSlideTime = 0.5f;

    // Level 1 is laid out and its tutorial waits for the ad over the board to close; until
    // it starts, no segment may be bent off the tutorial's path.
    bool isTutorialPending() const { return tutorialCrt_.running(); }

    // The running tutorial's controller, or nullptr when the scene has none.
    static TutorialGate* tutorial();
    static bool TutorialRunning();
    // The bottom bar's restart, undo and hint act: in play, with no tutorial running and no
    // win waiting for its popup.
    static bool BarControlsLive();

    // ---- undo (GameControlUndo.cpp)
    void Undo();
    // The undo list of a set: bends of init_line_2 segments go to the second, all others to the first.
    std::vector<UndoModule>& UndoListOf(LineType type);
    // Appends the undo record of a bend about to be made, from the board before it.
    void RecordBend(const rules::Move& move);
    // Bends again the active set's latest undone bend.
    void Redo();
    std::vector<rules::Move>& RedoListOf(LineType type);

    // ---- the par (GameControlPar.cpp)
    // How a win on the board scored: the bends on its history, the level's par (none when its
    // file gives none) and whether a hint was used on the level.
    struct WinScore {
        int bends = 0;
        std::optional<int32_t> par;
        bool hinted = false;
        // Perfect, and worth a star: the par met without a hint.
        bool perfect() const { return par && !hinted && bends <= *par; }
    };
    // The bends on the board's history, as the player counts them: a bend adds one, undo
    // takes it back, redo puts it back, and a restart or a hint's fresh board starts from none.
    int bendsMade() const;
    std::optional<int32_t> levelPar() const;
    // A hint has been used since the level was entered; a restart does not forget it, as the
    // player has seen the way.
    bool hintUsedOnLevel() const { return hintUsed_; }
    // The score of the win on the board, taken when the figure was won; none before a win.
    std::optional<WinScore> winScore() const;

    // ---- hints (GameControlHint.cpp)
    void Hint();
    void refHint();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class Line;
    void StopHint();
    Routine HintSequence();
    Routine WinSequence();
    void BuildGrids();
    void ApplyModeLook();
    void DragSelectedLine();
    void ReleaseSelectedLine();
    // Ends a drag in progress with the segment springing back.
    void CancelDrag();
    void SwitchLineTypeOnDoubleTap();
    // Counts the double taps of this frame that are the board's: a press on a control is that
    // control's, and is neither tap of a double tap.
    void NotePresses();
    bool PressOnControl(Vector2 screen);
    void SwitchLineType();
    void KeyboardPlay();
    void PickByKeyboard(int step);
    void MoveKeyboardPoint(Vector3 direction);
    void RefreshCounters();
    // The bend counter beside the goal card follows the bends made and the par.
    void RefreshBendCounter();
    void RestoreDotAfterUndo(PointCell& dot, bool shown);
    // The redo control shows exactly while the active set has something to redo.
    void RefreshRedoControl();
    // Starts level 1's tutorial once no full-screen ad covers the board.
    void StartTutorialWhenSeen();
    void StartTutorialNow();
    Routine StartTutorialAfterAd(uint64_t build);

    // Ends a card slide at once, with the card where the slide would have left it: segments
    // are laid out on the card at rest, as their touch areas and drawing take world positions.
    void SettleCard();

    Vector3 cardRest_;               // where the running or last card slide ends
    bool releaseCandidate_ = false;  // the drag point sits on a dot other than the segment's ends
    // The held segment's drag has left the spot it was picked at: a press and lift in one spot
    // is a tap, never a bend.
    bool dragMoved_ = false;
    Vector2 dragStart_;          // where the pointer that picked it went down, in world units
    int64_t holdFrame_ = -1;     // the frame it was picked in
    bool lastPressOnControl_ = false;  // the latest press of any pointer was on a control
    PointCell* hintPc1_ = nullptr;  // the ends of the segment the hint step on show moves
    PointCell* hintPc2_ = nullptr;
    int boardDoubleTaps_ = 0;    // this frame's double taps that belong to the board
    // A drag the keyboard leads: its drag point (a dot, or the segment's middle at the pick).
    std::optional<Vector3> keyboardPoint_;
    bool keyboardDrop_ = false;    // Enter or Space: the release of this frame
    // Where the last segment Tab picked stands in reading order; none since the level's build.
    std::optional<KeyboardMoves::ReadingKey> tabPlace_;
    int64_t escapeFrame_ = -1;     // the frame Escape cancelled a drag
    bool isWinning_ = false;
    bool hintUsed_ = false;
    WinScore winScore_;
    // What the bend counter shows: bends, par (0 for none) and the texts' revision.
    std::optional<std::tuple<int, int32_t, uint32_t>> bendCounterShown_;
    RoutineHandle winCrt_;       // the win wait of the board on the card; a build stops it
    RoutineHandle tutorialCrt_;  // waits for the ad over level 1's board to close
    // Counts level builds, so that a card slide's completion lays out its level only when no
    // other build (a restart, a hint's rebuild) has come in between.
    uint64_t buildCount_ = 0;
};
