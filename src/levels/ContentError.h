// A fault in the packaged content (a level file, the text table). The message names the
// file and what is wrong; the game stops its start with it.
#pragma once

#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& fault) : std::runtime_error(file + ": " + fault) {}
};
