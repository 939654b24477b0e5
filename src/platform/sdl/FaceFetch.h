// Fetching a face that is not here yet: in the browser, a fallback face is a file of the site
// (named by the build: the page knows its address by its file name), fetched when a text first
// needs it and written where the game opens it. The desktop reads its faces directly and
// fetches nothing.
#pragma once

#include <string>

namespace FaceFetch {
enum class State { Waiting, Arrived, Failed };
// Starts fetching the face file `name` to `path`; false when there is nothing to fetch it from.
bool Start(const std::string& name, const std::string& path);
State Poll(const std::string& path);
}  // namespace FaceFetch
