// The file calls a save makes, in one place so a test can make any of them fail as a full
// disk or a failing device would.
#pragma once

#include <sys/types.h>

#include <cstddef>

class FileLayer {
public:
    virtual ~FileLayer() = default;
    // As the POSIX calls of the same names: -1 with errno set on failure.
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Rename(const char* from, const char* to);
};
