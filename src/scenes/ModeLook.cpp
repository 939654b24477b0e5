/*
 * Applies the current mode's accent and translated name to the widgets a screen has listed; null
 * entries are skipped, and an image's own opacity survives the recolouring.
 */
#include "scenes/ModeLook.h"

#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "texts/LanguageManager.h"
#include "texts/ModeNames.h"

void ModeLook::Apply() {
    // The remainder keeps the index inside the table of three: a mode numbered 4 would take accent
    // 1.
    const size_t m = size_t(GameManager::currentGameMode) % Palette::kAccent.size();
    for (Image* image : accents)
        if (image) image->color = Palette::kAccent[m].WithAlpha(image->color.a);
    if (modeTitle) modeTitle->text = LanguageManager::GetText(ModeNameKey(GameManager::currentGameMode));
}
