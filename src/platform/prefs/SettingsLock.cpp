// The lock is flock(2) on its own file: it is let go when the process ends in any way, so a
// copy of the game that was killed never blocks the next one.
#include "platform/prefs/SettingsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

SettingsLock::SettingsLock(const std::filesystem::path& file) {
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

SettingsLock::~SettingsLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}
