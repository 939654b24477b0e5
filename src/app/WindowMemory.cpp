/*
 * Carries five stored values into the config before the window is made, and writes the same five
 * back from the live window after the run.
 */
#include "app/WindowMemory.h"

#include "platform/prefs/SettingsStore.h"
#include "platform/sdl/SdlBackend.h"

namespace {
constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kFullscreen = "window.fullscreen";
// Sizes outside the command line's own bounds are not a window anyone left.
bool SensibleSize(int v) { return v >= 100 && v <= 16384; }
}  // namespace

void RecallWindow(const SettingsStore& prefs, const Options& options, SdlWindowConfig& config) {
    config.width = options.windowWidth;
    config.height = options.windowHeight;
    // Either source turns full screen on; neither can veto the other.
    config.fullscreen = options.fullscreen || prefs.GetInt(kFullscreen, 0) == 1;
    if (!options.windowSizeGiven) {
        const int w = prefs.GetInt(kWidth, 0), h = prefs.GetInt(kHeight, 0);
        // Width and height are taken together or not at all: a stored 1280 by 50, or a missing key
        // read as 0, leaves both options' values.
        if (SensibleSize(w) && SensibleSize(h)) config.width = w, config.height = h;
    }
    // Zero is a valid coordinate, so the keys' presence decides, not their values.
    if (prefs.HasKey(kX) && prefs.HasKey(kY)) {
        config.positioned = true;
        config.x = prefs.GetInt(kX);
        config.y = prefs.GetInt(kY);
    }
}

void RememberWindow(SettingsStore& prefs, const SdlBackend& window) {
    const WindowPlace place = window.place();
    prefs.SetInt(kX, place.x);
    prefs.SetInt(kY, place.y);
    prefs.SetInt(kWidth, place.width);
    prefs.SetInt(kHeight, place.height);
    prefs.SetInt(kFullscreen, place.fullscreen ? 1 : 0);
    prefs.Save();
}
