// Reading a file the game is given, never past a size limit: a link to an endless device or a
// FIFO that never ends must not eat the memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Reads at most `limit` + 1 bytes from `fd`, so that a larger file shows itself without being
// read whole. False (errno set) when a read fails.
bool ReadUpTo(int fd, size_t limit, std::string& out);

// The whole text of `file` (a FIFO too, read as it comes), or none with the reason ("cannot be
// read: ...", "is larger than N bytes").
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& file, size_t limit, std::string* why);

// `text` without a leading UTF-8 byte-order mark, which some editors write.
std::string_view WithoutByteOrderMark(std::string_view text);
