// Resources read from the assets folder on disk.
#include "platform/resources/ResourceStore.h"

#include <algorithm>

#include "platform/resources/BoundedRead.h"

namespace fs = std::filesystem;

namespace {

// The comparison is case-sensitive: "a.json" is text, "a.JSON" is not.
bool IsTextFile(const fs::path& file) {
    auto ext = file.extension().string();
    return ext == ".json" || ext == ".txt";
}

}  // namespace

std::optional<fs::path> ResourceStore::Resolve(std::string_view path) const {
    fs::path relative(path);
    // Joining an absolute path to the root would replace the root altogether.
    if (relative.is_absolute()) return std::nullopt;
    // Any ".." part is refused, even in a path such as "a/../b" that would end up inside the
    // folder.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return root_ / relative;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
    auto full = Resolve(path);
    // A path ending in a slash names no file.
    if (!full || full->filename().empty()) return std::nullopt;
    std::string stem = full->filename().string();
    for (const char* ext : {".json", ".txt"}) {
        // The extension is appended, not swapped in, so a dot in the name survives: "v1.2" looks
        // for "v1.2.json".
        fs::path file = full->parent_path() / (stem + ext);
        std::error_code ec;
        // The first file found decides: when the .json is there but unreadable or too large, the
        // .txt is not tried.
        if (fs::is_regular_file(file, ec)) return ReadFileUpTo(file, kMaxResourceBytes, nullptr);
    }
    return std::nullopt;
}

std::vector<Resource> ResourceStore::LoadAll(std::string_view folder) const {
    std::vector<Resource> list;
    auto dir = Resolve(folder);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return list;
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        std::string fileName = entry.path().filename().string();
        if (fileName.empty() || fileName[0] == '.' || !entry.is_regular_file(ec)) continue;
        Resource r;
        r.name = entry.path().stem().string();
        r.fileName = fileName;
        r.isText = IsTextFile(entry.path());
        if (r.isText) {
            std::string why;
            auto text = ReadFileUpTo(entry.path(), kMaxResourceBytes, &why);
            // Unreadable: the caller sees a resource it cannot use, and why.
            if (!text) {
                r.isText = false;
                r.fault = why;
            }
            else r.text = std::move(*text);
        }
        list.push_back(std::move(r));
    }
    // Directory order is unspecified, so sorting keeps the list the same between runs; "a.json"
    // comes before "a.txt", which share the name "a".
    std::sort(list.begin(), list.end(), [](const Resource& a, const Resource& b) {
        return a.name != b.name ? a.name < b.name : a.fileName < b.fileName;
    });
    return list;
}

fs::path ResolveAssetsFolder(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The first match wins; a closing "--assets" with no value after it is passed over.
        if (arg == "--assets" && i + 1 < argc) return fs::path(argv[i + 1]);
        if (arg.rfind("--assets=", 0) == 0) return fs::path(arg.substr(9));
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without /proc the program's own name, made absolute, stands in.
    if (ec && argc > 0 && argv[0]) exe = fs::absolute(argv[0], ec);
    fs::path dir = exe.parent_path();
    // The build folder, a folder one up from it, and an installed prefix (bin/ and share/dotbend/).
    for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "assets", dir.parent_path() / "share/dotbend"})
        if (fs::is_directory(candidate, ec)) return candidate;
    // Returned even though no such folder was found; LoadAll then gives empty lists.
    return dir / "assets";
}
