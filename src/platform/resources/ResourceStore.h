// The packaged, read-only resources of the game, under one assets folder. Resources are
// addressed by path without extension ("LevelData/NormalMode/Level_01"); text resources are
// the files ending in .json or .txt.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Resource {
    std::string name;      // file name without extension
    std::string fileName;  // with extension
    bool isText = false;
    std::string text;      // the content of a text resource
    std::string fault;     // why a text file is no text resource: it cannot be read, or is too large
};

// Far above any level file or text table; a larger file is not read.
constexpr size_t kMaxResourceBytes = size_t(4) << 20;

class ResourceStore {
public:
    ResourceStore() = default;
    explicit ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The text resource at `path` (no extension), or none.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Every resource directly in `folder`, sorted by name (then by file name); hidden files
    // and sub-folders are not resources. An absent folder gives an empty list.
    std::vector<Resource> LoadAll(std::string_view folder) const;

private:
    // The folder for a resource path, or none for a path that leaves the assets folder.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path root_;
};

// The assets folder for this run: the value of "--assets DIR" (or "--assets=DIR") when
// given, otherwise the "assets" folder beside the executable (or one folder above it, where
// the tests of a build tree run), or share/dotbend under the prefix the game is installed in.
std::filesystem::path ResolveAssetsFolder(int argc, const char* const* argv);
