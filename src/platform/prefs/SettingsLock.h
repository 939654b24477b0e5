// The exclusive lock that two copies of the game on one data folder take around every read
// and save of the settings file, and around the clean-up of temporary files, so that no save
// is lost to another and no save in flight is removed.
#pragma once

#include <filesystem>

class SettingsLock {
public:
    // Waits for the lock on `file`, making it if needed. When it cannot be made (a folder that
    // is missing or cannot be written) the lock is not held, and nothing else can be written
    // there either.
    explicit SettingsLock(const std::filesystem::path& file);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
