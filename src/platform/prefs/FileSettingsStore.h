// The settings store kept in one JSON file. Saving is crash-safe: the new content goes to a
// temporary file that is flushed to disk and then renamed over the old file, so the file
// always holds either the old or the new complete content.
#pragma once

#include <filesystem>

#include "platform/prefs/SettingsStore.h"

class FileSettingsStore : public MemorySettingsStore {
public:
    // Reads the file if it exists. A file that cannot be read is moved aside (never deleted)
    // with a warning, and the store starts empty.
    explicit FileSettingsStore(std::filesystem::path file);
    // Flushes what is not saved yet, so quitting keeps every change.
    ~FileSettingsStore() override;

    // When the folder cannot be written the game goes on with the values in memory; the
    // first failure is logged once.
    void Save() override;

    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file was moved to; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }

private:
    void Load();
    void MoveAside(const std::string& why);
    bool WriteAtomically(const std::string& content, std::string& error) const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    bool warnedUnwritable_ = false;
};
