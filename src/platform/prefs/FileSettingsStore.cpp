// The file-backed settings store: a JSON object whose members are strings or 32-bit integers.
#include "platform/prefs/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <set>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A name beside `file` that is not taken yet, not even by a dangling link.
fs::path AsideName(const fs::path& file) {
    std::string base = file.string() + ".unreadable-" + Timestamp();
    fs::path candidate = base;
    for (int n = 2; Taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// The prefix of the temporary files of saves; a save killed midway leaves one behind.
std::string TempPrefix(const fs::path& target) { return target.filename().string() + ".tmp-"; }

bool WriteAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Reads at most `limit` + 1 bytes, so a larger file shows itself without being read whole.
bool ReadUpTo(int fd, size_t limit, std::string& out) {
    char buffer[1 << 14];
    while (out.size() <= limit) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, size_t(n));
    }
    return true;
}

// The file's JSON, read in one pass. Each top-level member that nests deeper than kMaxDepth
// is named in `tooDeep` and left out: the parser keeps its own stack, but copying or writing
// such a value recurses once a level and would overflow the real one. Members named more than
// once are named in `repeated`, each once.
struct ParsedFile {
    nlohmann::json root;
    std::vector<std::string> tooDeep, repeated;
};

ParsedFile Parse(const std::string& text) {
    ParsedFile file;
    std::set<std::string> seen;
    std::string member;
    auto watch = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::key && depth == 1 && parsed.is_string()) {
            member = parsed.get<std::string>();
            if (!seen.insert(member).second &&
                std::find(file.repeated.begin(), file.repeated.end(), member) == file.repeated.end())
                file.repeated.push_back(member);
        }
        if ((event == Event::object_start || event == Event::array_start) &&
            size_t(depth) > FileSettingsStore::kMaxDepth) {
            if (std::find(file.tooDeep.begin(), file.tooDeep.end(), member) == file.tooDeep.end())
                file.tooDeep.push_back(member);
            return false;
        }
        return true;
    };
    file.root = nlohmann::json::parse(text, watch, false);
    if (file.root.is_object())
        for (const auto& key : file.tooDeep) file.root.erase(key);
    return file;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file) : file_(std::move(file)) { Load(); }

FileSettingsStore::~FileSettingsStore() {
    if (dirty_) Save();
}

void FileSettingsStore::Load() {
    std::error_code ec;
    fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(TempPrefix(file_), 0) == 0 && entry.is_regular_file(ec))
            fs::remove(entry.path(), ec);

    if (!fs::exists(file_, ec)) return;
    // Without O_NONBLOCK a FIFO planted as the settings file would hang the start.
    int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        MoveAside(std::string("it cannot be opened: ") + std::strerror(errno));
        return;
    }
    struct stat info {};
    std::string text;
    std::string fault;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        fault = "it is not a regular file";
    else if (size_t(info.st_size) > kMaxFileBytes || !ReadUpTo(fd, kMaxFileBytes, text) || text.size() > kMaxFileBytes)
        fault = text.size() > kMaxFileBytes || size_t(info.st_size) > kMaxFileBytes
                    ? "it is larger than " + std::to_string(kMaxFileBytes) + " bytes"
                    : std::string("it cannot be read: ") + std::strerror(errno);
    ::close(fd);
    if (!fault.empty()) {
        MoveAside(fault);
        return;
    }

    auto [root, tooDeep, repeated] = Parse(text);
    if (root.is_discarded() || !root.is_object()) {
        MoveAside("it is not a JSON object");
        return;
    }
    std::vector<std::string> skipped;
    for (auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && !value.is_number_unsigned() &&
                   value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            values_[key] = int32_t(value.get<int64_t>());
        } else if (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())) {
            values_[key] = int32_t(value.get<uint64_t>());
        } else {
            skipped.push_back(key);
            unreadable_[key] = value;
        }
    }
    std::vector<std::string> problems;
    if (!tooDeep.empty())
        problems.push_back("values nested deeper than " + std::to_string(kMaxDepth) + " levels (" + Joined(tooDeep) +
                           ") cannot be kept");
    if (!skipped.empty()) problems.push_back("values of an unknown kind (" + Joined(skipped) + ") are kept but not read");
    if (!repeated.empty())
        problems.push_back("keys given more than once (" + Joined(repeated) + ") keep their last value");
    if (!problems.empty()) KeepCopy(Joined(problems));
}

void FileSettingsStore::KeepCopy(const std::string& why) {
    // Keep the whole file as it was, so nothing the next save drops is lost.
    fs::path copy = AsideName(file_);
    std::error_code ec;
    fs::copy_file(file_, copy, ec);
    if (!ec) keptCopy_ = copy;
    Log::Warning("settings: " + file_.string() + ": " + why +
                 (ec ? "; no copy could be kept (" + ec.message() + ")" : "; the file is kept as " + copy.string()));
}

void FileSettingsStore::MoveAside(const std::string& why) {
    fs::path aside = AsideName(file_);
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
    if (unreadable_.erase(key) > 0) dirty_ = true;
    MemorySettingsStore::DeleteKey(key);
}

void FileSettingsStore::Save() {
    std::map<std::string, nlohmann::ordered_json> members(unreadable_.begin(), unreadable_.end());
    for (const auto& [key, value] : values_) {
        if (const auto* s = std::get_if<std::string>(&value))
            members[key] = *s;
        else
            members[key] = std::get<int32_t>(value);
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (auto& [key, value] : members) root[key] = std::move(value);
    std::string content = root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string error;
    if (!WriteAtomically(content, error)) {
        if (!warnedUnwritable_)
            Log::Warning("settings: cannot write " + file_.string() + " (" + error +
                         "); the game goes on and keeps its settings in memory");
        warnedUnwritable_ = true;
        return;
    }
    dirty_ = false;
}

bool FileSettingsStore::WriteAtomically(const std::string& content, std::string& error) const {
    std::error_code ec;
    fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    // A settings file that is a link (kept in a synced folder, say) is replaced at its target,
    // so the link stays; the temporary file sits beside the target for the rename to be atomic.
    fs::path target = file_;
    if (fs::is_symlink(fs::symlink_status(file_, ec))) {
        target = fs::weakly_canonical(file_, ec);
        if (ec) {
            error = "its link cannot be followed: " + ec.message();
            return false;
        }
        auto status = fs::status(target, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            error = "its link leads to " + target.string() + ", which is not a regular file";
            return false;
        }
    }
    fs::path targetFolder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A fresh name created exclusively: nothing planted under it is followed or overwritten.
    std::random_device entropy;
    std::mt19937_64 pick((uint64_t(entropy()) << 32) ^ entropy());
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(pick()));
        temp = targetFolder / (TempPrefix(target) + suffix);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; flush it too so it survives a power cut.
    int dir = ::open(targetFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
