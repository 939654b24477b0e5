// Saved progress in the browser: the data folder lives in IndexedDB through Emscripten's
// IDBFS. It is read in once before the game starts and written out after every save.
#pragma once

#include <filesystem>

#include "platform/prefs/FileSettingsStore.h"

namespace BrowserStorage {
// Mounts the folder and starts reading it in from IndexedDB; ready() turns true when that
// is done (also when the browser keeps no storage: the game then runs on what it has).
void Mount(const std::filesystem::path& folder);
bool ready();
// Writes the folder's changes out to IndexedDB in one transaction, so the stored copy holds
// either the old or the new files.
void Persist();
}  // namespace BrowserStorage

// The file store of the desktop, with every save carried on into IndexedDB. The file itself
// is written as on the desktop (temporary file, flush, rename), so a damaged or unreadable
// store is moved aside the same way. Two tabs of the game save in turns: each save takes
// the browser's lock, reads IndexedDB again and merges (FileSettingsStore::Save) before it
// writes, so neither tab's progress is lost to the other.
class BrowserSettingsStore final : public FileSettingsStore {
public:
    explicit BrowserSettingsStore(std::filesystem::path file);
    // Asks for the save; it is made once the lock is held, after this returns.
    void Save() override;
    // The save itself, with the lock held and IndexedDB read in.
    void WriteNow();
};
