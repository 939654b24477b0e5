// The menu, level list, win popup, pause popup and shop in their plain first form: each a
// screen root with its title, so that the popup manager can show and hide them.
#include "platform/core/GameObject.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/Screens.h"

namespace {
GameObject* Plain(Engine& engine, Transform& canvas, const char* name) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, name);
    SceneKit::Label(engine, root->transform(), std::string(name) + "Title", {0, 700}, {900, 120}, name, 90,
                    Palette::kTextLight, true);
    return root;
}
}  // namespace

GameObject* BuildMenuScreen(Engine& engine, Transform& canvas) { return Plain(engine, canvas, "Menu"); }
GameObject* BuildSelectLevelScreen(Engine& engine, Transform& canvas) { return Plain(engine, canvas, "SelectLevel"); }
GameObject* BuildWinPopup(Engine& engine, Transform& canvas) { return Plain(engine, canvas, "Win"); }
GameObject* BuildPausePopup(Engine& engine, Transform& canvas) { return Plain(engine, canvas, "Pause"); }
GameObject* BuildShopPopup(Engine& engine, Transform& canvas) { return Plain(engine, canvas, "Shop"); }
