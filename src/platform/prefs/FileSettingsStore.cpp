// The file-backed settings store: a JSON object whose members are strings or 32-bit integers.
#include "platform/prefs/FileSettingsStore.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "platform/json/JsonNesting.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsLock.h"

namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// The unsigned test comes first because the library counts unsigned numbers as integers too.
// 2147483647 fits, while 2147483648 and 1.0 give nullopt and are then treated as values of an
// unknown kind.
std::optional<int32_t> Int32Of(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())) return int32_t(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) return int32_t(n);
    }
    return std::nullopt;
}

std::string Dump(const SettingsMembers& members) {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [key, value] : members) root[key] = value;
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw in the middle of a save.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A bare file name has an empty parent path, which stands for the current folder.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file, std::unique_ptr<FileLayer> layer)
    : file_(std::move(file)), layer_(layer ? std::move(layer) : std::make_unique<FileLayer>()) {
    // Load returns true only when the file held something that cannot be kept, so an ordinary
    // start writes nothing.
    if (Load()) Save();
}

FileSettingsStore::~FileSettingsStore() {
    if (dirty_) Save();
}

fs::path FileSettingsStore::LockFile() const { return FolderOf(file_) / (file_.filename().string() + ".lock"); }

bool FileSettingsStore::Load() {
    std::error_code ec;
    if (!fs::is_directory(FolderOf(file_), ec)) return false;  // nothing saved yet, nothing left over
    // Held until Load returns, so the clean-up, the reading and any moving or copying of the file
    // happen under one lock.
    SettingsLock lock(LockFile());
    std::string why;
    const auto target = SaveTarget(file_, why);
    if (!target) {
        // Save returns at once while this is set, so changes last only as long as the store.
        saveNowhere_ = true;
        Log::Warning("settings: " + file_.string() + " cannot be used (" + why +
                     "); the link is left alone, and this run saves nothing");
        return false;
    }
    // Under the lock no other copy of the game is saving, so every temporary file is a leftover.
    if (lock.held()) {
        RemoveLeftoverTemporaries(file_);
        if (*target != file_) RemoveLeftoverTemporaries(*target);
    }

    SettingsFileContent content = ReadSettingsFile(file_);
    if (content.state == SettingsFileContent::State::Absent) return false;
    if (content.state == SettingsFileContent::State::Unreadable) {
        MoveAside(content.fault);
        return false;
    }
    // The starting point for the merge in Save: what the file held when this store last read or
    // wrote it.
    base_ = content.members;
    Adopt(content.members);
    std::vector<std::string> skipped;
    for (const auto& entry : unreadable_) skipped.push_back(entry.first);
    std::vector<std::string> lost;
    if (!content.tooDeep.empty())
        lost.push_back("values nested deeper than " + std::to_string(kMaxKeptNesting) + " levels (" +
                       Joined(content.tooDeep) + ") cannot be kept");
    if (!content.repeated.empty())
        lost.push_back("keys given more than once (" + Joined(content.repeated) + ") keep their last value");
    if (!skipped.empty())
        Log::Warning("settings: " + file_.string() + ": values of an unknown kind (" + Joined(skipped) +
                     ") are kept as they are but not read");
    if (lost.empty()) return false;
    KeepCopy(Joined(lost));
    // Written again at once, without what was lost, so the next start finds nothing to copy.
    dirty_ = true;
    return true;
}

// On failure keptCopy_ stays empty, so KeepReplacedKinds may try again at a later save.
void FileSettingsStore::KeepCopy(const std::string& why) {
    // Keep the whole file as it was, so nothing the next save drops is lost.
    fs::path copy = AsideName(file_, "unreadable");
    std::error_code ec;
    fs::copy_file(file_, copy, ec);
    if (!ec) keptCopy_ = copy;
    Log::Warning("settings: " + file_.string() + ": " + why +
                 (ec ? "; no copy could be kept (" + ec.message() + ")" : "; the file is kept as " + copy.string()));
}

void FileSettingsStore::MoveAside(const std::string& why) {
    fs::path aside = AsideName(file_, "unreadable");
    std::error_code ec;
    fs::rename(file_, aside, ec);  // a link is moved as the link, its target stays untouched
    if (ec) {
        Log::Warning("settings: " + file_.string() + " cannot be read (" + why +
                     ") nor moved aside (" + ec.message() + "); starting empty, it will be replaced on save");
        return;
    }
    movedAside_ = aside;
    Log::Warning("settings: " + file_.string() + " cannot be read (" + why + "); moved it to " +
                 aside.string() + " and starting empty");
}

// Memory as one member list, the counterpart of Adopt. The setters erase a key from unreadable_,
// so an old value of another kind does not come back beside the new one.
SettingsMembers FileSettingsStore::Mine() const {
    SettingsMembers members = unreadable_;
    for (const auto& entry : values_)
        std::visit([&](const auto& v) { members[entry.first] = v; }, entry.second);
    return members;
}

// Splits the members by what the store can hand out: "x" and 7 go to values_, while true, a list
// or 3000000000 go to unreadable_, from where Mine writes them back unchanged.
void FileSettingsStore::Adopt(const SettingsMembers& members) {
    values_.clear();
    unreadable_.clear();
    for (const auto& [key, value] : members) {
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (const auto number = Int32Of(value))
            values_[key] = *number;
        else
            unreadable_[key] = value;
    }
}

bool FileSettingsStore::HasKey(const std::string& key) const {
    return MemorySettingsStore::HasKey(key) || unreadable_.count(key) > 0;
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
    unreadable_.erase(key);
    MemorySettingsStore::SetString(key, value);
}

void FileSettingsStore::SetInt(const std::string& key, int32_t value) {
    unreadable_.erase(key);
    MemorySettingsStore::SetInt(key, value);
}

void FileSettingsStore::DeleteKey(const std::string& key) {
    // Marks the deletion itself, so the destructor saves it even when the key has no entry in
    // values_.
    if (unreadable_.erase(key) > 0) dirty_ = true;
    MemorySettingsStore::DeleteKey(key);
}

// Returns the text to write, or nullopt with `error` set and `members` restored. Keys moved out
// are gone from `members`, and since Save adopts that list, they leave memory too once the write
// succeeds.
std::optional<std::string> FileSettingsStore::Fit(SettingsMembers& members, std::string& error) {
    std::string content = Dump(members);
    if (content.size() <= kMaxFileBytes) return content;
    // The largest first; members with a merger carry the progress and are never set aside.
    std::vector<std::pair<size_t, std::string>> spare;
    // Quotes, colon and comma around a member are not counted: "a":"bb" takes 8 bytes but counts
    // as 5. The running size therefore falls too slowly, and the loop may move one member more
    // than needed rather than stop too early.
    for (const auto& [key, value] : members)
        if (!mergers_.count(key)) spare.emplace_back(value.dump().size() + key.size(), key);
    // Sorting through reverse iterators puts the largest first.
    std::sort(spare.rbegin(), spare.rend());
    SettingsMembers aside;
    size_t size = content.size();
    for (const auto& [bytes, key] : spare) {
        if (size <= kMaxFileBytes) break;
        aside[key] = std::move(members[key]);
        members.erase(key);
        size = size > bytes ? size - bytes : 0;
    }
    // The loop worked with estimates, so the limit is checked again on the real text.
    content = Dump(members);
    if (content.size() > kMaxFileBytes) {
        // Nothing has been written yet, so putting the members back undoes the whole attempt.
        for (auto& [key, value] : aside) members[key] = std::move(value);
        error = "it would be larger than " + std::to_string(kMaxFileBytes) + " bytes, which no start reads";
        return std::nullopt;
    }
    const fs::path file = AsideName(file_, "overflow");
    std::ofstream(file, std::ios::binary) << Dump(aside);
    std::vector<std::string> keys;
    for (const auto& entry : aside) keys.push_back(entry.first);
    Log::Warning("settings: " + file_.string() + " would be larger than " + std::to_string(kMaxFileBytes) +
                 " bytes, which no start reads; " + Joined(keys) + " moved to " + file.string());
    return content;
}

// Must run before the file is written, while the old values are still on disk. With true stored
// under a key in base_, setting that key to 1 or deleting it asks for a copy; one copy per store
// is enough.
void FileSettingsStore::KeepReplacedKinds(const SettingsMembers& mine) {
    std::vector<std::string> replaced;
    for (const auto& [key, value] : base_) {
        if (value.is_string() || Int32Of(value)) continue;
        const auto now = mine.find(key);
        if (now == mine.end() || !SameSetting(now->second, value)) replaced.push_back(key);
    }
    if (!replaced.empty() && keptCopy_.empty())
        KeepCopy("values of an unknown kind (" + Joined(replaced) + ") are replaced");
}

// Warns on the first failure only. The callers leave dirty_ as it was, so the destructor tries
// once more.
void FileSettingsStore::WarnUnwritable(const std::string& why) {
    if (!warnedUnwritable_)
        Log::Warning("settings: cannot write " + file_.string() + " (" + why +
                     "); the game goes on and keeps its settings in memory");
    warnedUnwritable_ = true;
}

// Reads the file again under the lock, merges it with memory, fits the result to the size limit
// and writes it. Memory changes only after the write has succeeded.
void FileSettingsStore::Save() {
    if (saveNowhere_) return;
    std::error_code ec;
    // The lock file lives in this folder, so the folder has to come first.
    fs::create_directories(FolderOf(file_), ec);
    SettingsLock lock(LockFile());
    std::string why;
    const auto target = SaveTarget(file_, why);
    if (!target) return WarnUnwritable(why);

    // What another copy of the game saved since this store last read the file.
    SettingsMembers theirs = base_;
    // If the file is absent or unreadable, `theirs` stays equal to base_, which tells the merge
    // that no other copy changed anything.
    SettingsFileContent content = ReadSettingsFile(file_);
    if (content.state == SettingsFileContent::State::Read)
        theirs = std::move(content.members);
    else if (content.state == SettingsFileContent::State::Unreadable)
        MoveAside(content.fault);
    const SettingsMembers mine = Mine();
    KeepReplacedKinds(mine);
    SettingsMembers merged = MergeMembers(base_, mine, theirs, mergers_);
    const auto text = Fit(merged, why);
    if (!text) return WarnUnwritable(why);
    if (!WriteSettingsFile(*layer_, *target, *text, why)) return WarnUnwritable(why);
    // A failed write returns before this point, so base_ still describes the last known file and
    // the next save merges from there. Adopt brings in what another copy saved.
    base_ = merged;
    Adopt(merged);
    dirty_ = false;
    // Runs after every successful save, whether or not the value changed, and only for keys that
    // now hold a string. The lock object is still in scope, and the text passed is the entry in
    // values_ itself, so a callback that deletes or sets its key changes the string it was given.
    for (const auto& [key, tell] : told_)
        if (const auto value = values_.find(key); tell && value != values_.end())
            if (const auto* text = std::get_if<std::string>(&value->second)) tell(*text);
}
