/*
 * Recolours the listed images and rewrites the title from GameManager::currentGameMode.
 */
#include "scenes/ModeLook.h"

#include <array>

#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "texts/LanguageManager.h"

void ModeLook::Apply() {
    // The remainder keeps the index within both tables, so kAccent and kNames must stay the same
    // length.
    const size_t m = size_t(GameManager::currentGameMode) % Palette::kAccent.size();
    for (Image* image : accents)
        if (image) image->color = Palette::kAccent[m].WithAlpha(image->color.a);
    static constexpr std::array<LanguageKey, 3> kNames = {LanguageKey::normal_mode, LanguageKey::copy_mode,
                                                          LanguageKey::double_mode};
    if (modeTitle) modeTitle->text = LanguageManager::GetText(kNames[m]);
}
