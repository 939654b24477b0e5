// The settings file on disk: reading it within its limits, where a save writes it (through a
// link), the crash-safe write itself, and the names of what is set aside beside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/FileLayer.h"
#include "platform/prefs/SettingsMerge.h"

// Larger settings files are not read, and no save writes one: no game needs one, and a link
// to an endless device must not eat the memory.
constexpr size_t kMaxSettingsFileBytes = 1 << 20;

struct SettingsFileContent {
    enum class State { Absent, Read, Unreadable } state = State::Absent;
    std::string fault;  // why it cannot be read
    SettingsMembers members;
    std::vector<std::string> tooDeep;   // members left out: nested too deep to be kept
    std::vector<std::string> repeated;  // members given more than once: the last one counts
};

// Reads the file (through a link); never blocks on a FIFO nor reads past the limit.
SettingsFileContent ReadSettingsFile(const std::filesystem::path& file);

// The file a save replaces: `file`, or where its link leads (the link itself stays). None,
// with the reason, when the link leads into a folder that is not there (a synced folder away
// for now): saving over the link would part it from the file it stands for.
std::optional<std::filesystem::path> SaveTarget(const std::filesystem::path& file, std::string& why);

// Removes the temporary files of saves into `target` that a killed save left behind. Only
// with the settings lock held: a live save keeps its temporary file for as long as it holds it.
void RemoveLeftoverTemporaries(const std::filesystem::path& target);

// Replaces `target` with `content` crash-safely: a fresh temporary file beside it, written and
// flushed, given the permissions of the file it replaces, then renamed over it, and the
// folder flushed. Only a regular file (or none) is replaced. On any failure the target is as it was, no temporary file is left, and
// `error` says why.
bool WriteSettingsFile(FileLayer& layer, const std::filesystem::path& target, const std::string& content,
                       std::string& error);

// A name beside `file` that is not taken yet, not even by a dangling link:
// settings.json.<tag>-<time>.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& tag);
