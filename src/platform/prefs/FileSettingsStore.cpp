// The file-backed settings store: a JSON object whose members are strings or 32-bit integers.
#include "platform/prefs/FileSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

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

// A name beside `file` that is not taken yet.
fs::path AsideName(const fs::path& file) {
    std::string base = file.string() + ".unreadable-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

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

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file) : file_(std::move(file)) { Load(); }

FileSettingsStore::~FileSettingsStore() {
    if (dirty_) Save();
}

void FileSettingsStore::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        MoveAside("it cannot be opened");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();

    auto root = nlohmann::json::parse(buffer.str(), nullptr, false);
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
        }
    }
    if (skipped.empty()) return;
    // Keep the whole file as it was, so the values we cannot read are not lost by the next save.
    fs::path copy = AsideName(file_);
    fs::copy_file(file_, copy, ec);
    std::string keys;
    for (const auto& k : skipped) keys += (keys.empty() ? "" : ", ") + k;
    Log::Warning("settings: " + file_.string() + " holds values of an unknown kind (" + keys +
                 "); they are left out" + (ec ? std::string() : ", and the file is kept as " + copy.string()));
}

void FileSettingsStore::MoveAside(const std::string& why) {
    fs::path aside = AsideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::Warning("settings: " + file_.string() + " cannot be read (" + why +
                     ") nor moved aside (" + ec.message() + "); starting empty, it will be replaced on save");
        return;
    }
    movedAside_ = aside;
    Log::Warning("settings: " + file_.string() + " cannot be read (" + why + "); moved it to " +
                 aside.string() + " and starting empty");
}

void FileSettingsStore::Save() {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* s = std::get_if<std::string>(&value))
            root[key] = *s;
        else
            root[key] = std::get<int32_t>(value);
    }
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
    fs::path temp = file_.string() + ".tmp";

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; flush it too so it survives a power cut.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
