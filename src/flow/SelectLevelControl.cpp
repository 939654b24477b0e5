#include "flow/SelectLevelControl.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "flow/LevelButton.h"
#include "looks/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* kSlideTag = "abc";
constexpr float kPageShift = 800;  // local units of the list, 8 world units
constexpr float kOutTime = 0.2f;
constexpr float kInTime = 0.4f;

int32_t LevelCount() {
    const auto levels = GameManager::LevelDataDict.find(GameManager::currentGameMode);
    return levels == GameManager::LevelDataDict.end() ? 0 : int32_t(levels->second.size());
}

bool HasLevel(int32_t n) {
    const auto levels = GameManager::LevelDataDict.find(GameManager::currentGameMode);
    return levels != GameManager::LevelDataDict.end() && levels->second.count(n) > 0;
}
}  // namespace

void SelectLevelControl::OnEnable() {
    if (GameConfig::instance && !GameConfig::instance->listLineColors.empty()) {
        const auto& palette = GameConfig::instance->listLineColors;
        GameConfig::mainColor = palette[size_t(engine().random().Range(0, int(palette.size())))];
    }
    // The page count belongs to the mode shown now, and the list opens on the page that holds
    // the current level (the frontier), or the last page once every level is won.
    maxPage = std::max(1, (LevelCount() + kPageSize - 1) / kPageSize);
    page = std::clamp((GameManager::lvMax() - 1) / kPageSize + 1, 1, maxPage);
    // A slide cut short when the list was left would leave the page out of view.
    Tween::Kill(kSlideTag);
    if (levelGroup) levelGroup->transform().localPosition({0, 0, 0});
    InitLevel();
}

void SelectLevelControl::InitLevel() {
    for (size_t i = 0; i < listLevelButton.size(); ++i) {
        LevelButton* button = listLevelButton[i];
        if (!button) continue;
        button->SetColor();
        const int32_t n = (page - 1) * kPageSize + int32_t(i) + 1;
        if (HasLevel(n)) {
            if (!button->gameObject()->activeSelf()) button->gameObject()->SetActive(true);
            button->level(n);
            button->Init();
        } else {
            button->gameObject()->SetActive(false);
        }
    }
}

void SelectLevelControl::NextPage() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (page >= maxPage) return;
    Slide(-kPageShift, +1);
}

void SelectLevelControl::PrePage() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (page <= 1) return;
    Slide(+kPageShift, -1);
}

void SelectLevelControl::Slide(float outX, int32_t step) {
    if (!levelGroup) return;
    Tween::Kill(kSlideTag);
    GameObject* group = levelGroup;
    Tween::LocalMoveX(group, outX, kOutTime)
        .Ease(Ease::OutBack)
        .Id(kSlideTag)
        .OnComplete([this, group, outX, step] {
            page += step;
            InitLevel();
            // The new page enters from the side opposite to the one the old page left by.
            // Placed in the list's own space, so a press while the list still slides in
            // keeps the page on the list.
            group->transform().localPosition({-outX, 0, 0});
            Tween::LocalMoveX(group, 0, kInTime).Ease(Ease::OutBack).Id(kSlideTag);
        });
}

void SelectLevelControl::Back() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Menu);
}
