#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 100 && h >= 100 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

const char* Usage() {
    return "usage: dotbend [options]\n"
           "  --help                 this text\n"
           "  --version              the game's version\n"
           "  --window WxH           window size (default 540x960)\n"
           "  --fullscreen           fill the screen\n"
           "  --assets DIR           packaged content (default: assets/ beside the executable)\n"
           "  --data-dir DIR         saved progress and log (default: $XDG_DATA_HOME/dotbend)\n"
           "  --seed N               seed of the game's random numbers\n"
           "  --headless             no window and no sound; frames of exactly 1/60 s\n"
           "  --frames N             stop after N frames\n"
           "  --screenshot FILE      write a PNG of the last frame at exit\n";
}

std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string* error) {
    Options o;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--window") {
            if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight))
                return fail("--window needs a size such as 540x960");
        } else if (arg == "--assets" || arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail(std::string(arg) + " needs a folder");
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number");
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshot = v;
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    return o;
}
