// Every screen drawn in each shipped language, and in a pseudo-translation (each text 40 %
// longer, its letters accented): every text stays inside its label's box and covers no other
// text. Set DOTBEND_SHOTS=DIR to keep each language's frames as PNGs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TapControl.h"
#include "TestWindow.h"
#include "data/Language.h"
#include "FirstBend.h"
#include "PlayHints.h"
#include "ads/AdManager.h"
#include "board/GameControl.h"
#include "flow/GameManager.h"
#include "flow/ShareControl.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"

namespace fs = std::filesystem;

namespace {

// Serves as test parameter, as suffix of the test's name and as prefix of its screenshots, so it
// must differ from every language identifier and hold only characters that a gtest name allows.
constexpr const char* kPseudo = "Pseudo";

// The English text with its letters accented and 40 % longer, placeholders kept.
std::string Pseudo(const std::string& text) {
    // Letters without an entry pass through unchanged. Each key is a single byte, so the bytes of
    // a character that is already accented are copied one by one and stay intact.
    static const std::pair<char, const char*> kAccents[] = {
        {'a', "á"}, {'e', "ë"}, {'i', "î"}, {'o', "ö"}, {'u', "ü"}, {'c', "ç"}, {'n', "ñ"}, {'A', "Å"},
        {'E', "É"}, {'I', "Ï"}, {'O', "Ø"}, {'U', "Û"}, {'y', "ÿ"}, {'s', "š"}, {'z', "ž"}, {'L', "Ľ"}};
    std::string out;
    size_t letters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A placeholder is copied whole and not counted in `letters`, so the game can still fill
        // it in. Setting `i` to the closing brace lets the loop's own increment step past it.
        if (text[i] == '{') {  // {n}, {0}
            const size_t end = text.find('}', i);
            out += text.substr(i, end - i + 1);
            i = end;
            continue;
        }
        const char* accented = nullptr;
        for (const auto& [plain, with] : kAccents)
            if (text[i] == plain) accented = with;
        out += accented ? accented : std::string(1, text[i]);
        // Counts bytes outside placeholders, spaces and digits included; this sets the length of
        // the padding.
        ++letters;
    }
    // The padding is words, so it wraps as a longer translation would.
    const size_t more = (letters * 2 + 4) / 5;
    // `more` is 40 % of the count, rounded up: 8 letters give (16 + 4) / 5 = 4, a space and three
    // ẍ. A space at every sixth place makes words of five letters. An empty text gets no padding
    // and stays empty.
    for (size_t i = 0; i < more; ++i) out += i % 6 == 0 ? " " : "ẍ";
    return out;
}

// Runs the whole game once per parameter: a language's identifier, or kPseudo. SetUp builds it
// over a saved player, the helpers press controls and step time, and Check measures the texts of
// the frame then shown.
class TextsFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        log.echoToStderr(false);
        // These are statics that outlive the engine, so the values left by the previous language's
        // run are reset before the scene is built.
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        GameManager::LevelDataDict.clear();
        const fs::path built = fs::path(DOTBEND_BINARY_DIR) / "assets";
        fs::path assets = built;
        // The pseudo run keeps this 0 as its saved language. Its altered table replaces
        // English.json, so it is seen only as long as 0 selects English.
        int32_t language = 0;
        if (GetParam() == kPseudo) {
            // The built assets with a pseudo-translated English table.
            assets = fs::temp_directory_path() / ("dotbend-pseudo-" + std::to_string(::getpid()));
            // A directory left by an earlier process with the same id would make the symlink calls
            // below throw.
            fs::remove_all(assets);
            fs::create_directories(assets / "Language");
            // Only the language table differs, so levels and fonts are linked rather than copied.
            fs::create_directory_symlink(built / "LevelData", assets / "LevelData");
            fs::create_directory_symlink(built / "fonts", assets / "fonts");
            std::ifstream in(built / "Language/English.json");
            auto table = nlohmann::json::parse(in);
            for (auto& text : table["text"]) text = Pseudo(text.get<std::string>());
            std::ofstream(assets / "Language/English.json") << table.dump();
            // Marks the directory for TearDown, which deletes nothing while this path is empty.
            temporary = assets;
        } else {
            language = int32_t(*ParseLanguage(GetParam()));
        }
        SdlWindowConfig config = TestWindow();
        // The backend and the ResourceStore below get the same directory, so fonts and texts come
        // from one tree.
        config.assetsDir = assets.string();
        std::string error;
        backend = SdlBackend::Create(config, &error);
        // A failure here skips the test body, but TearDown still runs; resetting the pointers that
        // are still null does nothing.
        ASSERT_TRUE(backend) << error;
        engine = std::make_unique<Engine>(backend.get());
        engine->UseResources(std::make_unique<ResourceStore>(assets));
        AdSimulation quick;
        // At the 20 steps a second of Seconds(), three frames are 0.15 s, so ads are ready long
        // before the first one is needed.
        quick.initFrames = 3, quick.loadFrames = 3;
        network = std::make_unique<AdNetwork>(*engine, quick);
        activity = std::make_unique<android::Activity>(*engine);
        // A player some way into Normal mode, with coins for the shop, and no consent answer yet.
        engine->prefs().SetString("Data", R"({"normalLevelMax":17,"copyLevelMax":4,"doubleLevelMax":1,)"
                                          R"("coinCount":120,"hintCount":2,"language":)" +
                                              std::to_string(language) + R"(,"isSoundOn":true,"isMusicOn":true})");
        engine->prefs().SetInt("First", 1);
        engine->RegisterScene(1, "Main", BuildMainScene);
        engine->Boot(1);
    }
    void TearDown() override {
        // Reverse order of creation: the activity and the network were built on the engine, and
        // the engine on the backend.
        activity.reset();
        network.reset();
        engine.reset();
        backend.reset();
        // remove_all deletes the symlinks themselves and does not follow them, so the built levels
        // and fonts stay.
        if (!temporary.empty()) fs::remove_all(temporary);
    }
    void Seconds(float s) {
        // Adding a half rounds to the nearest step, so a product just under a whole number loses
        // none: 0.1 s is 2 steps, 1.2 s is 24.
        for (int i = 0; i < int(s * 20 + 0.5f); ++i) engine->Step(1.0f / 20);
    }
    void Press(const std::string& handler, const std::string& argument = "") {
        // Not fatal: the walk goes on, and later screens are still checked.
        if (!TapControl(*engine, handler, argument)) ADD_FAILURE() << "no control shown for " << handler;
        Seconds(0.1f);
    }

    // Closes a full-screen ad that came up over the game, once it may be closed.
    void CloseAd() {
        // Gives up after 40 tries, 20 s of game time. The tap's result is ignored because the ad
        // may not offer its close control yet.
        for (int i = 0; i < 40 && AdManager::Instance && AdManager::Instance->IsFullScreenAdShowing(); ++i) {
            TapControl(*engine, "CloseAd");
            Seconds(0.5f);
        }
    }
    // Draws the frame and checks where its texts were set.
    void Check(const std::string& screen) {
        backend->Capture(*engine);
        if (const char* dir = std::getenv("DOTBEND_SHOTS")) {
            fs::create_directories(dir);
            backend->SaveScreenshot(*engine, std::string(dir) + "/" + GetParam() + "-" + screen + ".png");
        }
        const auto texts = backend->lastTexts();
        // With no texts, both loops below would pass without having checked anything.
        EXPECT_FALSE(texts.empty()) << screen;
        auto describe = [](const TextPlacement& t) {
            std::ostringstream s;
            s << "\"" << t.text.substr(0, 60) << "\" set at " << t.block.x << "," << t.block.y << " " << t.block.w
              << "×" << t.block.h << " in its box " << t.box.x << "," << t.box.y << " " << t.box.w << "×" << t.box.h;
            return s.str();
        };
        constexpr int kSlack = 2;  // pixels of rounding
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& t = texts[i];
            // A text without a box width has nothing to fit into. It starts no comparison of its
            // own, but an earlier text is still compared with it below.
            if (t.box.w <= 0) continue;
            EXPECT_TRUE(t.block.x >= t.box.x - kSlack && t.block.y >= t.box.y - kSlack &&
                        t.block.x + t.block.w <= t.box.x + t.box.w + kSlack &&
                        t.block.y + t.block.h <= t.box.y + t.box.h + kSlack)
                << screen << ": leaves its box: " << describe(t);
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const auto& u = texts[j];
                // Only texts of one layer are compared, as a card may lie over the screen behind
                // it. A clipped text may be set where it does not show.
                if (t.layer != u.layer || t.clipped || u.clipped) continue;
                SDL_Rect a{t.block.x, t.block.y, t.block.w, t.block.h}, b{u.block.x, u.block.y, u.block.w, u.block.h}, common;
                // Shrinking one rectangle on all sides lets blocks touch or overlap by up to 2
                // pixels: a block from 100 to 150 is tested as 102 to 148, so a neighbour starting
                // at 148 passes and one at 147 fails.
                a.x += kSlack, a.y += kSlack, a.w -= 2 * kSlack, a.h -= 2 * kSlack;
                EXPECT_FALSE(SDL_IntersectRect(&a, &b, &common))
                    << screen << ": " << describe(t) << " covers " << describe(u);
            }
        }
    }

    // Declared first and so destroyed last, after everything that may still log.
    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AdNetwork> network;
    std::unique_ptr<android::Activity> activity;
    fs::path temporary;
};

// One continuous walk: each press needs the screen that the steps before it left, so a step added
// or removed must lead back to the same place. The waits let screens and animations settle before
// they are measured.
TEST_P(TextsFit, OnEveryScreen) {
    Seconds(1.0f);
    Check("consent");
    Press("ShowPP");
    Seconds(0.5f);
    Check("privacy");
    Press("ClosePolicy");
    Press("Accept");
    Seconds(2.0f);
    Check("menu");
    Press("OpenStatistics");
    Seconds(1.0f);
    Check("statistics");
    Press("CloseStatistics");
    Seconds(1.0f);
    Press("GotoDaily");
    Seconds(1.0f);
    Check("daily");
    Press("Back");
    Seconds(1.0f);

    // The share screen, and the line that says why a code cannot be played.
    Press("ShowShare");
    Seconds(1.0f);
    Check("share");
    Press("Play");
    Seconds(0.5f);
    Check("share-refused");
    Press("Back");
    Seconds(1.0f);

    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    Check("level-list");
    Press("PrePage");  // from the frontier's page to the first
    Seconds(0.8f);
    Press("OnClick", "1");
    Seconds(4.0f);
    Check("tutorial");
    Seconds(2.5f);
    Check("tutorial-keys");
    // The state is set directly, without looking for a pause control.
    GameManager::gameState(GameState::Pause);
    Seconds(1.0f);
    Check("pause-tutorial");
    Press("Menu");
    Seconds(2.0f);

    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    // Level 17 is the saved normalLevelMax, so the list already opens on its page and needs no
    // PrePage, unlike for level 1 above.
    Press("OnClick", "17");
    Seconds(4.0f);
    Check("board");
    // Something undone: the redo control shows.
    ASSERT_TRUE(BendFirstSegment());
    Seconds(0.5f);
    GameControl::instance->Undo();
    Seconds(1.2f);
    Check("board-redo");
    GameManager::gameState(GameState::Pause);
    Seconds(1.0f);
    Check("pause");
    Press("Continue");
    Seconds(1.2f);

    GameManager::gameState(GameState::Shopping);
    Seconds(1.0f);
    Check("shop");
    Press("ShowVideo");
    Seconds(0.5f);
    Check("rewarded-video");
    Press("CloseAd");  // closed early: the shop stays
    Seconds(1.0f);
    Press("Close");
    Seconds(1.2f);

    // The win card of a first win short of perfect, and of one in the par.
    GameControl::instance->RestartLevel();
    Seconds(0.5f);
    ASSERT_TRUE(WinShortOfPerfect());
    Seconds(3.5f);
    // An ad still up would have its own texts measured in place of the win card's.
    CloseAd();
    Check("win-over-par");
    Press("Next");
    Seconds(3.5f);
    CloseAd();
    ASSERT_TRUE(PlayMoves(HintMoves()));
    Seconds(3.5f);
    CloseAd();
    Check("win");

    // The share screen with both lists and a damaged code's reason, the editor with the longest
    // refusal and with an accepted level's code.
    GameManager::dataSave.madeByMe = {"8885C10GDM"};
    GameManager::dataSave.sharedWithMe = {"CG8K8HC4K8514PR", "ACGNS9B1AJ0J1"};
    GameManager::gameState(GameState::Menu);
    Seconds(1.5f);
    Press("ShowShare");
    Seconds(1.2f);
    // The code in madeByMe with its last character changed from M to N, which makes it the damaged
    // one.
    ShareControl::Open("8885C10GDN");
    Seconds(0.2f);
    Check("share");
    Press("MakeLevel");
    Seconds(1.2f);
    Press("PickMode", "Double");
    for (const char* layer : {"Goal", "Start", "Second"}) {
        Press("PickLayer", layer);
        Press("TapDot", "2");
        Press("TapDot", "6");
    }
    Press("Check");
    Check("editor-refused");
    // Removes the refused level's dots before the accepted one is entered in Normal mode.
    Press("Clear");
    Press("PickMode", "Normal");
    Press("PickLayer", "Goal");
    for (const char* dot : {"2", "6", "2", "8"}) Press("TapDot", dot);
    Press("PickLayer", "Start");
    for (const char* dot : {"6", "8"}) Press("TapDot", dot);
    // Presses the editor's control of that name; the next line calls the fixture's own Check. The
    // two steps inside Press are the only wait between them.
    Press("Check");
    Check("editor");
}

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const LanguageInfo& info : kLanguages) names.emplace_back(info.identifier);
    names.emplace_back(kPseudo);
    return names;
}

// The parameter itself becomes the suffix, as in Languages/TextsFit.OnEveryScreen/Pseudo, so one
// language can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
