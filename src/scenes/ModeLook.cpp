#include "scenes/ModeLook.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "texts/LanguageManager.h"

void ModeLook::Apply() {
    const size_t m = size_t(GameManager::currentGameMode) % Palette::kAccent.size();
    for (Image* image : accents)
        if (image) image->color = Palette::kAccent[m].WithAlpha(image->color.a);
    static constexpr std::array<LanguageKey, 3> kNames = {LanguageKey::normal_mode, LanguageKey::copy_mode,
                                                          LanguageKey::double_mode};
    if (modeTitle) modeTitle->text = LanguageManager::GetText(kNames[m]);
}

void TableText::Start() {
    if (!label) return;
    std::string text = LanguageManager::GetText(key);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) label->text = text;
}

void FollowEnabled::Update() {
    if (leader && follower && follower->enabled() != leader->enabled()) follower->enabled(leader->enabled());
}
