// One monkey session: the real main scene booted fresh, random input at random moments
// (controls pressed where they are shown, taps, double taps, drags of segments onto dots or
// anywhere, keys), the checks after every frame, and now and then the way home: the menu
// must be reachable within 10 s through what the player can see and press.
#include "monkey/Monkey.h"

#include <cmath>
#include <memory>
#include <random>
#include <set>

#include <unistd.h>

#include "ads/AdManager.h"
#include "app/ControlFinder.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "flow/StatisticsCard.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "looks/GameConfig.h"
#include "monkey/MonkeyChecks.h"
#include "monkey/MonkeyLevels.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerInjection.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "scenes/AdOverlays.h"
#include "scenes/HandlerTag.h"
#include "scenes/MainScene.h"
#include "texts/LanguageManager.h"
#include "tutorial/TutorialControl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalfWidth = 5.4f;  // the screen, in world units
constexpr float kHalfHeight = 9.6f;
constexpr int kWayHomeFrames = 600;  // 10 s
constexpr size_t kFaultsKept = 20;   // per session; the first is the one to chase

void ResetGameData() {
    GameManager::LevelDataDict.clear();
    GameManager::currenLevelModule.reset();
    GameManager::dataSave = DataSaveModule{};
    GameManager::currentGameMode = GameMode::Normal;
    GameManager::currentLevel = 1;
    LanguageManager::languageDict.clear();
}

// A folder of its own for one session's files, removed at the end.
class SessionFolder {
public:
    explicit SessionFolder(uint64_t seed)
        : path_(std::filesystem::temp_directory_path() /
                ("dotbend-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed))) {
        std::filesystem::create_directories(path_);
    }
    ~SessionFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Session {
public:
    Session(uint64_t seed, const MonkeyOptions& options)
        : seed_(seed), rng_(seed * 0x9E3779B97F4A7C15ull + 1), folder_(seed) {
        log_.echoToStderr(false);
        ResetGameData();
        engine_ = std::make_unique<Engine>();
        engine_->random().Seed(seed);
        if (options.assets.empty()) {
            WriteMonkeyLevels(folder_.path());
            std::filesystem::create_directories(folder_.path() / "Language");
            std::filesystem::copy_file(options.textAssets / "Language" / "English.json",
                                       folder_.path() / "Language" / "English.json");
            engine_->UseResources(std::make_unique<ResourceStore>(folder_.path()));
        } else {
            engine_->UseResources(std::make_unique<ResourceStore>(options.assets));
        }
        AdSimulation ads;
        ads.initFrames = 5 + int(Below(30));
        ads.loadFrames = 4 + int(Below(120));
        ads.rewardedSeconds = 1 + float(Below(4));
        ads.fillRate = Below(4) == 0 ? 0.5 : 1.0;
        ads.seed = seed;
        network_ = std::make_unique<AdNetwork>(*engine_, ads);
        activity_ = std::make_unique<android::Activity>(*engine_);
        activity_->programLauncher([](const std::vector<std::string>&) { return true; });  // no browser
        // Half the sessions start with the consent answered, the others meet the question.
        if (Below(2) == 0) engine_->prefs().SetInt("npa", int(Below(2)));
        if (Below(3) == 0) engine_->prefs().SetInt("Count", int(Below(3)));
        engine_->RegisterScene(1, "Main", BuildMainScene);
        engine_->Boot(1);
        checks_ = std::make_unique<MonkeyChecks>(*engine_, log_);
        frameBudget_ = int64_t(options.sessionSeconds * 60);
        trace_ = options.trace;
    }
    ~Session() {
        checks_.reset();
        activity_.reset();
        network_.reset();
        engine_.reset();
        ResetGameData();
    }

    MonkeySession Run() {
        while (result_.frames < frameBudget_ && result_.faults.size() < kFaultsKept) {
            if (Below(40) == 0) {
                WayHome();
            } else {
                RandomInput();
            }
        }
        WayHome();
        result_.seed = seed_;
        result_.wins = checks_->wins();
        return std::move(result_);
    }

private:
    Engine& engine() { return *engine_; }
    uint64_t Below(uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(rng_); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    void Note(const std::string& input) {
        result_.inputs.push_back(std::to_string(result_.frames) + " " + input);
        if (trace_) std::printf("%s  [%s]\n", result_.inputs.back().c_str(), StateLine().c_str());
    }
    std::string StateLine() {
        std::string line = std::string(GameStateName(GameManager::gameState())) + " mode " +
                           std::to_string(int(GameManager::currentGameMode)) + " level " +
                           std::to_string(GameManager::currentLevel);
        if (const GameControl* board = GameControl::instance)
            line += " set " + std::to_string(int(board->mainLineType())) + " undo " +
                    std::to_string(board->listUndoModuleInitLine1.size()) + "/" +
                    std::to_string(board->listUndoModuleInitLine2.size());
        const TutorialControl* t = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
        if (t && t->haveTutorial) line += " tutorial step " + std::to_string(t->tutorialStep);
        if (ConsentUp()) line += " consent";
        if (network_->fullScreen().card != HouseAds::Card::None)
            line += std::string(" ") + HouseAdCardName(network_->fullScreen().card) + " ad";
        return line;
    }

    void Frame() {
        checks_->Before();
        engine().Step(kFrame);
        ++result_.frames;
        std::vector<std::string> faults;
        checks_->After(faults);
        for (const std::string& f : faults) Fault(f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Fault(const std::string& what) {
        if (result_.faults.size() >= kFaultsKept) return;
        // The same fault seen again says nothing new.
        if (!seenFaults_.insert(what).second) return;
        result_.faults.push_back("frame " + std::to_string(result_.frames) + ": " + what);
    }

    // ---------------------------------------------------------------- what is on screen

    struct Tagged {
        std::string handler, argument;
        Vector2 at;
    };
    // Every tagged control shown now with its centre on screen, covered or not: the monkey
    // presses where it sees one (a finger cannot press off the screen's edge).
    std::vector<Tagged> ShownControls() {
        std::vector<Tagged> out;
        for (const auto& object : engine().objects()) {
            if (object->destroying() || !object->activeInHierarchy()) continue;
            const Vector3 p = object->transform().position();
            if (std::abs(p.x) > kHalfWidth || std::abs(p.y) > kHalfHeight) continue;
            if (auto* tag = object->GetComponent<HandlerTag>()) out.push_back({tag->handler, tag->argument, {p.x, p.y}});
        }
        return out;
    }
    Vector2 DotAt(int id) {
        const Vector3 p = GameControl::instance->listPointCell[size_t(id)]->transform().position();
        return {p.x, p.y};
    }
    // Where the finger goes so that the drag point (one unit above it) lands on the dot.
    Vector2 BelowDot(int id) { return DotAt(id) - Vector2{0, 1}; }
    Vector2 RandomPoint() { return {Uniform(-kHalfWidth, kHalfWidth), Uniform(-kHalfHeight, kHalfHeight)}; }

    // ---------------------------------------------------------------- random input

    void RandomInput() {
        const uint64_t kind = Below(100);
        if (kind < 34) {
            PressShownControl();
        } else if (kind < 62) {
            DragSegment();
        } else if (kind < 72) {
            const Vector2 at = RandomPoint();
            Note("tap " + Describe(at));
            Tap(at);
        } else if (kind < 80) {
            DoubleTap(Below(2) ? Vector2{Uniform(-5, 5), -8.8f} : RandomPoint());
        } else if (kind < 90) {
            // Escape and Back only: Return and Z drive the keyboard focus, which this monkey
            // does not follow yet.
            PressKey(Below(2) ? Key::Escape : Key::Back);
        } else {
            const int n = int(Below(Below(4) == 0 ? 180 : 40));
            Note("wait " + std::to_string(n));
            Frames(n);
        }
        // Often the next input follows at once: inside a slide, a fade or the win wait.
        if (Below(3) == 0) Frames(int(Below(30)));
    }

    static std::string Describe(Vector2 at) {
        char text[48];
        std::snprintf(text, sizeof text, "%.2f %.2f", double(at.x), double(at.y));
        return text;
    }

    void PressShownControl() {
        const std::vector<Tagged> shown = ShownControls();
        if (shown.empty()) return Frames(1);
        const Tagged& c = shown[size_t(Below(shown.size()))];
        Note("press " + c.handler + (c.argument.empty() ? "" : " " + c.argument));
        Tap(c.at);
    }

    void PressKey(Key key) {
        static constexpr const char* kNames[] = {"", "Escape", "Return", "Back", "Z"};
        Note(std::string("key ") + kNames[int(key)]);
        engine().input().QueueKey(key, true);
        Frame();
        engine().input().QueueKey(key, false);
        Frame();
    }

    void Tap(Vector2 at) {
        PointerInjection::Down(engine(), at);
        Frame();
        PointerInjection::Up(engine(), at);
        Frame();
    }

    void DoubleTap(Vector2 at) {
        Note("doubletap " + Describe(at));
        for (int i = 0; i < 2; ++i) {
            PointerInjection::Down(engine(), at);
            Frame();
            PointerInjection::Up(engine(), at);
            Frame();
        }
    }

    // Picks a segment at its middle and drags it, in a few steps, onto a dot (the hint's or
    // the tutorial's next one now and then, so levels get won) or anywhere.
    void DragSegment() {
        GameControl* board = GameControl::instance;
        if (!board || board->listLine.empty()) return Frames(1);
        const Line* line = board->listLine[size_t(Below(board->listLine.size()))];
        int a = line->pc1->id, b = line->pc2->id, target = int(Below(25));
        if (Below(3) == 0) NextSolutionStep(a, b, target);
        const Vector2 from = (DotAt(a) + DotAt(b)) * 0.5f;
        const Vector2 to = Below(5) == 0 ? RandomPoint() : BelowDot(target);
        // Now and then the finger stays down while other input comes.
        Drag(from, to, int(1 + Below(8)), Below(12) != 0,
             "drag " + std::to_string(a) + "-" + std::to_string(b) + " to " + Describe(to));
    }

    void Drag(Vector2 from, Vector2 to, int steps, bool lift, const std::string& note) {
        Note(note + (lift ? "" : " (held)"));
        PointerInjection::Down(engine(), from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            PointerInjection::Move(engine(), from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        if (!lift) return;  // a later input moves or lifts the finger
        PointerInjection::Up(engine(), to);
        Frame();
        Frames(int(Below(3) == 0 ? Below(40) : 24));  // mostly long enough to be no second tap
    }

    // The move the tutorial asks for, or the next step of the level's hint script.
    bool NextSolutionStep(int& a, int& b, int& target) {
        const TutorialControl* t = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
        if (t && t->haveTutorial) {
            if (!t->pc1 || !t->pc2 || !t->pcTarget) return false;
            a = t->pc1->id, b = t->pc2->id, target = t->pcTarget->id;
            return true;
        }
        const GameControl* board = GameControl::instance;
        const auto& level = GameManager::currenLevelModule;
        if (!board || !level) return false;
        const bool second = board->mainLineType() == LineType::init_line_2;
        const LevelEntries* tips = second ? (level->tips_2 ? &*level->tips_2 : nullptr) : &level->tips;
        const auto& done = second ? board->listUndoModuleInitLine2 : board->listUndoModuleInitLine1;
        if (!tips || done.size() >= tips->size()) return false;
        const auto& step = (*tips)[done.size()];
        if (step.size() < 3) return false;
        a = step[0], b = step[1], target = step[2];
        return true;
    }

    // ---------------------------------------------------------------- the way home

    // Presses a control the player can see and touch now; false when there is none.
    bool PressVisible(const std::string& handler, const std::string& argument = "") {
        const ControlSearch found = FindVisibleControl(engine(), handler, argument);
        if (!found.centre) return false;
        Note("home: press " + handler);
        Tap(*found.centre);
        Frame();
        return true;
    }

    // Back to the menu as a player who wants out would go, with nothing but what is shown:
    // answer the consent question, close an ad, follow a tutorial's hand, leave popups.
    void WayHome() {
        ++result_.waysHome;
        Note("way home");
        PointerInjection::Up(engine(), {0, 0});  // a finger still down from a held drag
        Frame();
        int64_t start = result_.frames;
        bool promotionWaited = false;
        // A house ad's Play waits for the menu and then opens its mode's list: the player
        // who pressed it lets it, and goes home anew from there, with 10 s of its own.
        while (GameManager::gameState() != GameState::Menu || StatisticsCard::isOpen() || ConsentUp() ||
               PromotionWaits()) {
            const bool waits = PromotionWaits() && GameManager::gameState() == GameState::Menu;
            if (promotionWaited && !waits) start = result_.frames;
            promotionWaited = waits;
            if (result_.frames - start > kWayHomeFrames) {
                Fault(std::string("soft lock: no way back to the menu within 10 s from state ") +
                      GameStateName(GameManager::gameState()) + " (" + WhyStuck() + ")");
                return;
            }
            StepHome();
        }
        Frames(60);  // the menu's slide ends
        std::vector<std::string> faults;
        checks_->AtHome(faults);
        for (const std::string& f : faults) Fault(f);
    }

    // What the way home met last, for the report of a soft lock.
    std::string WhyStuck() {
        if (network_->fullScreen().card != HouseAds::Card::None)
            return std::string(HouseAdCardName(network_->fullScreen().card)) + " ad up; " +
                   FindVisibleControl(engine(), "CloseAd", "").why;
        const TutorialControl* t = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
        if (t && t->haveTutorial) {
            const GameControl* board = GameControl::instance;
            return "tutorial at step " + std::to_string(t->tutorialStep) +
                   (board && board->selectedLine ? ", a segment held" : "") +
                   (t->pc1 ? "" : ", no segment named");
        }
        if (GameManager::gameState() == GameState::Playing && !GameManager::CanPause())
            return "pause refused";
        return FindVisibleControl(engine(), "PauseButton", "").why;
    }

    static bool PromotionWaits() { return AdOverlay::instance && AdOverlay::instance->pendingMode >= 0; }

    static bool ConsentUp() {
        const AdManager* ads = AdManager::Instance;
        return ads && ads->GDPR && ads->GDPR->activeInHierarchy();
    }

    void StepHome() {
        const TutorialControl* t = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
        if (GameManager::gameState() == GameState::Playing && t && t->haveTutorial && !ConsentUp() &&
            network_->fullScreen().card == HouseAds::Card::None)
            return FollowTutorial(*t);
        // The privacy policy read from the question lies over it; Back returns to the question.
        if (ConsentUp() && PressVisible("ClosePolicy")) return;
        const char* handler = HomeControl();
        if (!handler || !PressVisible(handler)) Frame();  // nothing to press yet: a slide or a wait
    }

    // The control that leads out of what is shown now, topmost first (a full-screen ad lies
    // over the consent question).
    const char* HomeControl() const {
        if (network_->fullScreen().card != HouseAds::Card::None) return "CloseAd";
        if (ConsentUp()) return "Accept";
        switch (GameManager::gameState()) {
            case GameState::Win: return "Next";
            case GameState::Pause: return "Menu";
            case GameState::Shopping: return "Close";
            case GameState::SelectLevel: return "Back";
            case GameState::Sharing: return "Back";
            case GameState::Making: return "Back";
            case GameState::Daily: return "Back";
            case GameState::Playing: return GameManager::CanPause() ? "PauseButton" : nullptr;
            case GameState::Menu: return StatisticsCard::isOpen() ? "CloseStatistics" : nullptr;
        }
        return nullptr;
    }

    // The tutorial locks the board's buttons: its hand shows the way out. In Double mode
    // the player who switched away from the hand's set switches back with a double tap.
    void FollowTutorial(const TutorialControl& t) {
        const GameControl* board = GameControl::instance;
        const bool doubleMode = GameManager::currentGameMode == GameMode::Double;
        // Normal's introduction names no move; it moves on by itself.
        const bool introduction = !doubleMode && t.tutorialStep == 0;
        const bool named = !introduction && t.pc1 && t.pc2 && t.pcTarget;
        if (doubleMode && (t.tutorialStep == 1 || (named && board && !InActiveSet(*board, t)))) {
            DoubleTap({0, -8.8f});
            Frames(30);  // longer than the double-tap time, so the next one counts anew
            return;
        }
        if (!named || !board || board->selectedLine) return Frame();
        const Vector2 from = (DotAt(t.pc1->id) + DotAt(t.pc2->id)) * 0.5f;
        Drag(from, BelowDot(t.pcTarget->id), 3, true, "home: tutorial's move");
    }

    static bool InActiveSet(const GameControl& board, const TutorialControl& t) {
        for (const Line* line : board.listLine)
            if (board.isLineAMatchLineB(line->pc1, line->pc2, t.pc1, t.pc2)) return line->lineType() == board.mainLineType();
        return false;
    }

    uint64_t seed_;
    std::mt19937_64 rng_;
    SessionFolder folder_;
    Log::Sink log_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AdNetwork> network_;
    std::unique_ptr<android::Activity> activity_;
    std::unique_ptr<MonkeyChecks> checks_;
    int64_t frameBudget_ = 0;
    bool trace_ = false;
    std::set<std::string> seenFaults_;
    MonkeySession result_;
};

}  // namespace

MonkeySession RunMonkeySession(uint64_t seed, const MonkeyOptions& options) { return Session(seed, options).Run(); }
