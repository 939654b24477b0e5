// dotbend in a browser page: the desktop's game and SDL backend in the page's canvas, driven
// by the browser's animation frames, with progress kept in IndexedDB. Tests and tools read
// the game's state through dotbend_state(), the same JSON as --dump-state, and find where
// to touch through dotbend_locate().
#include <emscripten.h>

#include <memory>
#include <random>
#include <string>
#include <utility>

#include "ads/AdsSettingsStore.h"
#include "app/BoardProbe.h"
#include "app/ControlFinder.h"
#include "app/StateDump.h"
#include "data/GameData.h"
#include "flow/KeyboardShortcuts.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/browser/BrowserAudio.h"
#include "platform/browser/BrowserPage.h"
#include "platform/browser/BrowserStorage.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/locale/SystemLanguages.h"
#include "platform/render/Camera.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "puzzles/DailyPuzzle.h"
#include "scenes/MainScene.h"
#include "scenes/SplashScene.h"
#include "startup/ContentCheckJob.h"

namespace {

// The page's own file system: the packed assets, and the folder IndexedDB keeps.
const char* const kAssetsFolder = "/assets";
const char* const kDataFolder = "/data";

// The running game; members end in reverse order, the ads and the activity before the engine.
struct PageGame {
    Log::Sink log;
    ContentCheckOutcome content;  // checked once the first frame shows
    std::unique_ptr<SdlBackend> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<android::Activity> activity;
    std::unique_ptr<BrowserAudio> audio;
    FramePacer pacer;
    std::string answer;  // the last text handed to the page
};

// What the main loop carries: the game once the stored progress is read in.
struct Page {
    std::unique_ptr<PageGame> game;
    bool failed = false;
    std::string dailyAnswer;  // the text the daily hook last answered with, kept for the page to read
};

// The one page of this process, for the state hook the page calls from outside.
Page* thePage = nullptr;

EM_JS(void, ShowFailure, (const char* text), {
    const message = UTF8ToString(text);
    console.error("dotbend: " + message);
    if (Module.dotbendFailed) Module.dotbendFailed(message);
});

std::unique_ptr<PageGame> StartGame(std::string* error) {
    auto game = std::make_unique<PageGame>();
    SdlWindowConfig config;
    config.assetsDir = kAssetsFolder;
    config.windowKeepsPixels = true;  // the page asks WebGL to preserve the canvas's drawing buffer
    game->window = SdlBackend::Create(config, error);
    if (!game->window) return nullptr;
    game->engine = std::make_unique<Engine>(game->window.get());
    Engine& engine = *game->engine;
    engine.random().Seed(std::random_device{}());
    engine.UseResources(std::make_unique<ResourceStore>(kAssetsFolder));
    engine.UsePrefs(std::make_unique<BrowserSettingsStore>(std::filesystem::path(kDataFolder) / "settings.json"));
    engine.systemLanguages(SystemLanguages());
    AdSimulation simulation = ReadAdsSettings(engine.prefs()).simulation;
    game->ads = std::make_unique<AdNetwork>(engine, simulation);
    game->activity = std::make_unique<android::Activity>(engine);
    engine.RegisterScene(0, "Splash", BuildSplashScene);
    engine.RegisterScene(1, "Main", BuildMainScene);
    gameData.codeToOpen = BrowserPage::TakeLinkedCode();
    BrowserPage::WatchLinks();
    BrowserPage::CatchBackButton();
    BrowserPage::PauseWhileHidden();
    AfterFirstFrame& afterFirstFrame = AfterFirstFrame::Create(engine);
    for (auto& job : ContentCheckJobs(game->content)) afterFirstFrame.Add(std::move(job));
    engine.Boot(0);
    return game;
}

// False once the game has stopped on broken content, which the page then shows.
bool RunFrame(PageGame& game) {
    const auto dt = game.pacer.Tick(emscripten_get_now() / 1000.0);
    if (!dt) return true;
    Engine& engine = *game.engine;
    // Browsers let a page sound only after the player has touched it; until then the mixer
    // keeps time by itself, so what would have played is simply not heard.
    if (!game.audio && BrowserPage::userHasInteracted()) game.audio = std::make_unique<BrowserAudio>(engine.audio());
    game.window->SafeArea(BrowserPage::SafeArea());
    game.window->PumpEvents(engine);  // a page is never closed from inside
    // Opens on the menu, as a code from the start does; a level in play is not left for it.
    if (std::string code = BrowserPage::TakeNewLinkedCode(); !code.empty()) gameData.codeToOpen = std::move(code);
    if (BrowserPage::TakeBackPresses() > 0) {
        if (KeyboardShortcuts::BackLeavesGame()) {
            BrowserPage::LeaveByBack();
        } else {
            engine.input().QueueKey(Key::Back, true);
            engine.input().QueueKey(Key::Back, false);
            BrowserPage::KeepCatchingBack();
        }
    }
    const double start = emscripten_get_now();
    engine.Step(*dt);
    if (game.audio) game.audio->Pump();
    BrowserPage::FrameDrawn(emscripten_get_now() - start);
    if (!game.content.fault) return true;
    ShowFailure(("broken game content: " + *game.content.fault).c_str());
    return false;
}

void MainLoop(void* arg) {
    Page& page = *static_cast<Page*>(arg);
    if (page.failed) return;
    if (!page.game) {
        if (!BrowserStorage::ready()) return;
        std::string error;
        page.game = StartGame(&error);
        if (!page.game) {
            page.failed = true;
            ShowFailure(error.c_str());
            emscripten_cancel_main_loop();
        }
        return;  // the first frame in a task of its own, so the page answers in between
    }
    if (!RunFrame(*page.game)) {
        page.failed = true;
        emscripten_cancel_main_loop();
    }
}

}  // namespace

// The state JSON of the running game, or "null" before it starts.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dotbend_state() {
    if (!thePage || !thePage->game) return "null";
    PageGame& game = *thePage->game;
    game.answer = DumpState(*game.engine, game.log).dump();
    return game.answer.c_str();
}

// How many of the text lines drawn lately show an empty box for a character (one whose face
// is missing or not fetched yet), or -1 before the game starts.
extern "C" EMSCRIPTEN_KEEPALIVE int dotbend_boxed_text_lines() {
    if (!thePage || !thePage->game) return -1;
    return int(thePage->game->window->boxedTextLines());
}

// Where on the page (CSS pixels from the canvas's top left) to touch: `kind` "control" with
// a handler and its argument (as a script's press), "segment" with dots a and b (where a
// press picks it, as a script's drag starts), or "dot" with dot a. JSON {"x","y","unit"} (unit: CSS pixels per world unit), or
// {"why"} when there is nothing to touch.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dotbend_locate(const char* kind, const char* handler,
                                                           const char* argument, int a, int b) {
    if (!thePage || !thePage->game) return "{\"why\":\"the game has not started\"}";
    PageGame& game = *thePage->game;
    const std::string what = kind;
    std::string why = "unknown kind " + what;
    std::optional<Vector2> world;
    if (what == "control") {
        ControlSearch found = FindVisibleControl(*game.engine, handler, argument);
        world = found.centre;
        why = found.why;
    } else if (what == "segment") {
        world = BoardProbe::SegmentPressPoint(a, b, &why);
    } else if (what == "dot") {
        world = BoardProbe::MainDotPosition(a, &why);
    }
    nlohmann::json out;
    if (world) {
        const Vector2 pixels = game.engine->camera().WorldToScreenPoint({world->x, world->y, 0});
        const Vector2 scale = game.window->windowToPixels();
        out = {{"x", pixels.x / scale.x}, {"y", pixels.y / scale.y},
               {"unit", game.engine->camera().pixelsPerUnit() / scale.y}};
    } else {
        out = {{"why", why}};
    }
    game.answer = out.dump();
    return game.answer.c_str();
}

// The daily puzzle of a date, as `dotbend --daily` prints it; made here, without the running game.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dotbend_daily(int year, int month, int day) {
    if (!thePage) return "";
    const CalendarDate date{year, month, day};
    thePage->dailyAnswer = IsDateKey(DateKey(date)) ? puzzles::DailyText(puzzles::MakeDailyPuzzle(date)) : "no such date";
    return thePage->dailyAnswer.c_str();
}

int main() {
    auto page = std::make_unique<Page>();
    thePage = page.get();
    BrowserStorage::Mount(kDataFolder);
    // The browser owns the loop from here; the page lives as long as the tab.
    emscripten_set_main_loop_arg(MainLoop, page.release(), 0, true);
}
