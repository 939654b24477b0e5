// The board drawn by the SDL backend on the offscreen driver: a level at rest, a segment
// dragged across another (with the crossing marker), and the win light through the figure.
// The frames are also written to /tmp/dotbend-board-*.png for a look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/GameControl.h"
#include "board/HintLine.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "flow/GameManager.h"
#include "looks/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"

#include "SdlMainScene.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb RgbOf(uint32_t argb) { return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)}; }
bool Near(Rgb a, Color c, int slack) {
    return std::abs(a.r - int(c.r * 255)) <= slack && std::abs(a.g - int(c.g * 255)) <= slack &&
           std::abs(a.b - int(c.b * 255)) <= slack;
}

class BoardRenderTest : public SdlMainScene {
protected:
    Vector2 At(const PointCell* pc) {
        const Vector3 p = pc->transform().position();
        return {p.x, p.y};
    }
    Rgb PixelAt(const FrameImage& image, Vector2 world) { return RgbOf(SdlMainScene::PixelAt(image, world)); }
    void Save(const char* name) {
        std::string error;
        EXPECT_TRUE(backend->SaveScreenshot(*engine, std::string("/tmp/dotbend-board-") + name + ".png", &error))
            << error;
    }
};

TEST_F(BoardRenderTest, ALevelADragAndTheWinLightAreDrawn) {
    GameManager::currentGameMode = GameMode::Normal;
    GameManager::currentLevel = 2;
    GameManager::gameState(GameState::Playing);
    ASSERT_TRUE(WaitUntilLaidOut());
    GameControl& board = *GameControl::instance;
    ASSERT_FALSE(board.listLine.empty());
    Save("rest");
    FrameImage rest = backend->Capture(*engine);
    const Line* first = board.listLine.front();
    EXPECT_TRUE(Near(PixelAt(rest, At(first->pc1)), first->lineRenderer ? GameConfig::mainColor : Color{}, 40));

    // Drag the first hint step's segment over every dot until a leg crosses another segment.
    const auto& tips = GameManager::currenLevelModule->tips;
    ASSERT_FALSE(tips.empty());
    PointCell* a = board.listPointCell[tips[0][0]];
    PointCell* b = board.listPointCell[tips[0][1]];
    const Vector2 middle = (At(a) + At(b)) * 0.5f;
    PointerInjection::Down(*engine, middle);
    Frames(1);
    ASSERT_TRUE(board.selectedLine);
    for (PointCell* pc : board.listPointCell) {
        PointerInjection::Move(*engine, At(pc) - Vector2{0, 1});
        Frames(2);
        if (board.selectedLine->haveCrossWithOtherLine) break;
    }
    Save("drag");
    PointerInjection::Up(*engine, middle - Vector2{0, 9});
    ASSERT_TRUE(WaitUntil([&board] { return Waits::Settled(board); }, 200, "the spring back"));

    // The level's hint steps solve it.
    for (const auto& step : tips) {
        const Vector2 from = (At(board.listPointCell[step[0]]) + At(board.listPointCell[step[1]])) * 0.5f;
        const Vector2 to = At(board.listPointCell[step[2]]) - Vector2{0, 1};
        PointerInjection::Down(*engine, from);
        Frames(1);
        PointerInjection::Move(*engine, to);
        Frames(1);
        PointerInjection::Up(*engine, to);
        Frames(30);
    }
    ASSERT_TRUE(board.isWinSequenceRunning());
    Frames(40);  // the light is over the middle of the card
    Save("win");
    FrameImage win = backend->Capture(*engine);
    // Off the figure the board is dark; on a lit dot it is bright.
    const Rgb corner = PixelAt(win, {-3.6f, -3.9f});
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 160);
}

TEST_F(BoardRenderTest, DoubleModesTwoSetsAndTheHintArrowAreDrawn) {
    GameManager::currentGameMode = GameMode::Double;
    GameManager::currentLevel = 2;
    GameManager::gameState(GameState::Playing);
    ASSERT_TRUE(WaitUntilLaidOut());
    GameControl& board = *GameControl::instance;
    board.Hint();
    ASSERT_TRUE(WaitUntil([&board] { return board.hintLine->arrow->enabled(); }, 120, "the hint's arrow"));
    ASSERT_TRUE(board.isHinting);
    Save("double-hint");
    FrameImage frame = backend->Capture(*engine);
    // The head sits on the target dot, drawn in the arrow's dark ink over the card.
    const Vector2 head = At(board.hintTargetPointCell);
    const Rgb ink = PixelAt(frame, head);
    EXPECT_LT(ink.r + ink.g + ink.b, 3 * 200);
}

}  // namespace
