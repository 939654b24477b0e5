// Bounded reads of outside files.
#include "platform/resources/BoundedRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool ReadUpTo(int fd, size_t limit, std::string& out) {
    char buffer[1 << 14];
    // At exactly `limit` bytes the loop reads once more: end of file there means the file just
    // fits, and further bytes push `out` past the limit, which is how the caller tells. Bytes
    // already in `out` count too.
    while (out.size() <= limit) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal cut the read short before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, size_t(n));
    }
    return true;
}

std::optional<std::string> ReadFileUpTo(const std::filesystem::path& file, size_t limit, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    std::string text;
    const bool read = ReadUpTo(fd, limit, text);
    // Kept before the close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    if (!read) return fail(std::string("cannot be read: ") + std::strerror(error));
    if (text.size() > limit) return fail("is larger than " + std::to_string(limit) + " bytes");
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
    return text;
}
