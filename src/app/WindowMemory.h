// The window's place, size and full screen, kept between runs in the settings store under
// "window.*" keys beside the game's record; the command line's choice wins over them.
#pragma once

#include "app/CommandLine.h"

class SettingsStore;
class SdlBackend;
struct SdlWindowConfig;

// Fills `config` from the command line and what the last run left.
void RecallWindow(const SettingsStore& prefs, const Options& options, SdlWindowConfig& config);
// Keeps the window as it is now for the next run, and saves the store.
void RememberWindow(SettingsStore& prefs, const SdlBackend& window);
