// The settings file on disk.
#include "platform/prefs/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <set>

#include "platform/json/JsonNesting.h"
#include "platform/resources/BoundedRead.h"

namespace fs = std::filesystem;

namespace {

// The time is UTC and counts whole seconds, so two names made in the same second come out equal;
// AsideName tells them apart with a number.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// symlink_status looks at the link itself, so a link that leads nowhere still counts as taken.
bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A bare file name has an empty parent path, which could not be opened as a folder; "." stands in
// for it.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The prefix of the temporary files of saves; a save killed midway leaves one behind.
std::string TempPrefix(const fs::path& target) { return target.filename().string() + ".tmp-"; }

// A write may take only part of the content: if 4 of 10 bytes go out, the next call starts at
// offset 4 with 6 left. On false, errno holds the reason for the caller's message, which is why a
// write of 0 bytes sets EIO.
bool WriteAll(FileLayer& layer, int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = layer.Write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// The members in one pass. Each top-level member that nests deeper than kMaxKeptNesting is
// left out: the parser keeps its own stack, but copying or writing such a value recurses once
// a level and would overflow the real one.
void Parse(const std::string& text, SettingsFileContent& content) {
    std::set<std::string> seen;
    std::string member;
    // The root object opens at depth 0 and its keys come at depth 1, so `member` names the
    // top-level member being parsed however deep the parser is inside it. In {"a":1,"a":2} the
    // second insert into `seen` fails and "a" is noted as repeated; the parsed object keeps one
    // value per key and could no longer show this.
    auto watch = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::key && depth == 1 && parsed.is_string()) {
            member = parsed.get<std::string>();
            if (!seen.insert(member).second &&
                std::find(content.repeated.begin(), content.repeated.end(), member) == content.repeated.end())
                content.repeated.push_back(member);
        }
        if ((event == Event::object_start || event == Event::array_start) && size_t(depth) > kMaxKeptNesting) {
            if (std::find(content.tooDeep.begin(), content.tooDeep.end(), member) == content.tooDeep.end())
                content.tooDeep.push_back(member);
            // This drops just the container that is too deep; the rest of its member stays in the
            // result until the erase below.
            return false;
        }
        return true;
    };
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    auto root = nlohmann::json::parse(text, watch, false);
    if (root.is_discarded() || !root.is_object()) {
        content.state = SettingsFileContent::State::Unreadable;
        content.fault = "it is not a JSON object";
        return;
    }
    for (const auto& key : content.tooDeep) root.erase(key);
    for (auto& [key, value] : root.items()) content.members[key] = std::move(value);
    content.state = SettingsFileContent::State::Read;
}

}  // namespace

SettingsFileContent ReadSettingsFile(const fs::path& file) {
    SettingsFileContent content;
    std::error_code ec;
    // exists follows links, so a link that leads nowhere reads as Absent, not Unreadable.
    if (!fs::exists(file, ec)) return content;
    // Set before the first check, so that each early return below reports Unreadable; Parse
    // changes it to Read on success.
    content.state = SettingsFileContent::State::Unreadable;
    // Without O_NONBLOCK a FIFO planted as the settings file would hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        content.fault = std::string("it cannot be opened: ") + std::strerror(errno);
        return content;
    }
    struct stat info {};
    std::string text;
    const std::string tooLarge = "it is larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes";
    // The checks run on the open descriptor, so they concern the very file that is read. The size
    // is tested again after reading because the file can grow after fstat.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        content.fault = "it is not a regular file";
    else if (size_t(info.st_size) > kMaxSettingsFileBytes)
        content.fault = tooLarge;
    else if (!ReadUpTo(fd, kMaxSettingsFileBytes, text))
        content.fault = std::string("it cannot be read: ") + std::strerror(errno);
    else if (text.size() > kMaxSettingsFileBytes)
        content.fault = tooLarge;
    ::close(fd);
    if (content.fault.empty()) Parse(text, content);
    return content;
}

std::optional<fs::path> SaveTarget(const fs::path& file, std::string& why) {
    std::error_code ec;
    fs::path target = file;
    // A link to a link is followed to its end, as the system would (at most 40 steps).
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec || hops == 40) {
            why = "its link cannot be followed" + (ec ? ": " + ec.message() : std::string());
            return std::nullopt;
        }
        // A relative link counts from the folder that holds it, not from the working directory:
        // /data/settings.json leading to ../sync/s.json becomes /sync/s.json.
        target = (next.is_absolute() ? next : FolderOf(target) / next).lexically_normal();
    }
    if (target == file) return target;
    // The folder must exist but the file need not: a save then creates it where the link points.
    if (!fs::is_directory(FolderOf(target), ec)) {
        why = "its link leads into " + FolderOf(target).string() + ", which is not there";
        return std::nullopt;
    }
    return target;
}

void RemoveLeftoverTemporaries(const fs::path& target) {
    std::error_code ec;
    const std::string prefix = TempPrefix(target);
    for (const auto& entry : fs::directory_iterator(FolderOf(target), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.is_regular_file(ec) &&
            !entry.is_symlink(ec))
            fs::remove(entry.path(), ec);
}

bool WriteSettingsFile(FileLayer& layer, const fs::path& target, const std::string& content, std::string& error) {
    std::error_code ec;
    // The status is that of the path itself, so a link is refused here; callers pass the path that
    // SaveTarget resolved.
    const auto status = fs::symlink_status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = target.string() + " is not a regular file";
        return false;
    }
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    const fs::path folder = FolderOf(target);
    // A fresh name created exclusively: nothing planted under it is followed or overwritten.
    std::random_device entropy;
    std::mt19937_64 pick((uint64_t(entropy()) << 32) ^ entropy());
    fs::path temp;
    int fd = -1;
    // Another name is tried only when the last one was taken; other errors would repeat, so they
    // end the loop with errno intact for the message.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(pick()));
        temp = folder / (TempPrefix(target) + suffix);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The player (or a sync tool) may have given the file other permissions; they stay.
    struct stat old {};
    bool ok = true;
    // A first save has no old file to copy from and keeps the 0600 given at creation. The mask
    // strips the file type bits from st_mode.
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) ok = false;
    // The data must be on the disk before the rename, or a power cut could leave the new name on
    // an empty or partial file.
    ok = ok && WriteAll(layer, fd, content) && layer.Fsync(fd) == 0;
    // errno is read before close, which may overwrite it; a failure of close is reported only when
    // nothing failed earlier.
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && layer.Rename(temp.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; flush it too so it survives a power cut.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced here, so a failure to flush the folder does not turn the
    // result into false, which promises an untouched target.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path AsideName(const fs::path& file, const std::string& tag) {
    std::string base = file.string() + "." + tag + "-" + Timestamp();
    fs::path candidate = base;
    // The first name has no number; if it is taken, "-2" is tried, then "-3", and so on.
    for (int n = 2; Taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}
