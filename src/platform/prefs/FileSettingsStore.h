// The settings store kept in one JSON file. Saving is crash-safe: the new content goes to a
// fresh temporary file beside the target that is flushed to disk and then renamed over it, so
// the file always holds either the old or the new complete content.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/prefs/SettingsStore.h"

class FileSettingsStore : public MemorySettingsStore {
public:
    // Larger settings files are not read: no game writes one, and a link to an endless device
    // must not eat the memory.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // Values nested deeper are not kept (the game's own are flat).
    static constexpr size_t kMaxDepth = 64;

    // Reads the file if it exists. A file that cannot be read (not a regular file, too large,
    // not a JSON object) is moved aside (never deleted) with a warning, and the store starts
    // empty. A settings.json that is a symbolic link is read and written through the link.
    explicit FileSettingsStore(std::filesystem::path file);
    // Flushes what is not saved yet, so quitting keeps every change.
    ~FileSettingsStore() override;

    // Values of a kind the store cannot hold count as present and are written back as they
    // were until they are set or deleted.
    bool HasKey(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void DeleteKey(const std::string& key) override;

    // When the folder cannot be written the game goes on with the values in memory; the
    // first failure is logged once.
    void Save() override;

    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file was moved to; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // Where a copy of a file with values that could not be read was kept; empty when none was.
    const std::filesystem::path& keptCopy() const { return keptCopy_; }

private:
    void Load();
    void MoveAside(const std::string& why);
    void KeepCopy(const std::string& why);
    bool WriteAtomically(const std::string& content, std::string& error) const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    std::filesystem::path keptCopy_;
    std::map<std::string, nlohmann::json> unreadable_;
    bool warnedUnwritable_ = false;
};
