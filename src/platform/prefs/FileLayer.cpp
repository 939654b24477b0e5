// The file calls of saves, straight to the system.
#include "platform/prefs/FileLayer.h"

#include <unistd.h>

#include <cstdio>


ssize_t FileLayer::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileLayer::Fsync(int fd) { return ::fsync(fd); }
int FileLayer::Rename(const char* from, const char* to) { return ::rename(from, to); }
