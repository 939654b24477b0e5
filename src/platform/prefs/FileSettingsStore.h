// The settings store kept in one JSON file. Saving is crash-safe (see WriteSettingsFile), and
// more than one copy of the game may use the file at once: every save reads the file again
// under the settings lock and merges it with this store's own changes, so nothing that one
// copy saved is lost to another.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/prefs/FileLayer.h"
#include "platform/prefs/SettingsFile.h"
#include "platform/prefs/SettingsStore.h"

class FileSettingsStore : public MemorySettingsStore {
public:
    static constexpr size_t kMaxFileBytes = kMaxSettingsFileBytes;

    // Reads the file if it exists. A file that cannot be read (not a regular file, too large,
    // not a JSON object) is moved aside (never deleted) with a warning, and the store starts
    // empty. A settings.json that is a symbolic link is read and written through the link; a
    // link that leads nowhere that can be reached is left alone, and nothing is saved.
    // `layer` makes the file calls of saves (a test's may fail on purpose).
    explicit FileSettingsStore(std::filesystem::path file, std::unique_ptr<FileLayer> layer = nullptr);
    // Flushes what is not saved yet, so quitting keeps every change.
    ~FileSettingsStore() override;

    // Values of a kind the store cannot hold count as present and are written back as they
    // were until they are set or deleted.
    bool HasKey(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void DeleteKey(const std::string& key) override;

    // Reads the file again, merges, and writes it, all under the settings lock; the store then
    // holds what was written. When the folder cannot be written the game goes on with the
    // values in memory; the first failure is logged once.
    void Save() override;
    void MergeWith(const std::string& key, Merger merger, Merged merged) override {
        mergers_[key] = std::move(merger);
        told_[key] = std::move(merged);
    }

    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file was moved to; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // Where a copy of a file whose values could not all be kept was made; empty when none was.
    const std::filesystem::path& keptCopy() const { return keptCopy_; }

private:
    // True when the file lost something on reading and is to be written again at once, so
    // that its copy is made only once.
    bool Load();
    void MoveAside(const std::string& why);
    void KeepCopy(const std::string& why);
    // This store's members as the file would hold them.
    SettingsMembers Mine() const;
    // Takes `members` as this store's values.
    void Adopt(const SettingsMembers& members);
    // The file's text; members the game can best spare go to a file of their own until it
    // fits the reader's limit. None when even the rest does not fit.
    std::optional<std::string> Fit(SettingsMembers& members, std::string& error);
    // Copies the file aside once before a save replaces values of an unknown kind, the only
    // time they could be lost.
    void KeepReplacedKinds(const SettingsMembers& mine);
    void WarnUnwritable(const std::string& why);
    std::filesystem::path LockFile() const;

    std::filesystem::path file_;
    std::unique_ptr<FileLayer> layer_;
    std::filesystem::path movedAside_;
    std::filesystem::path keptCopy_;
    SettingsMembers base_;        // the file as this store last read or wrote it
    SettingsMembers unreadable_;  // values of other kinds, kept as they are
    std::map<std::string, Merger> mergers_;
    std::map<std::string, Merged> told_;
    bool saveNowhere_ = false;  // the file is a link that could not be reached at the start
    bool warnedUnwritable_ = false;
};
