// Parsing of dotbend's command line. Every problem is one line naming the option.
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
           "  --window WxH           window size (default: the last run's, or 540x960)\n"
           "  --fullscreen           fill the screen (F11 switches it in the game)\n"
           "  --assets DIR           packaged content (default: assets/ beside the executable, or the installed share/dotbend)\n"
           "  --data-dir DIR         saved progress and log (default: $XDG_DATA_HOME/dotbend)\n"
           "  --seed N               seed of the game's random numbers\n"
           "  --headless             no window and no sound; frames of exactly 1/60 s, as fast as possible\n"
           "  --frames N             stop after N frames\n"
           "  --script FILE          drive the game with a script, then exit\n"
           "  --record FILE          record the input, the seed and the starting settings\n"
           "  --replay FILE          replay a recording (its seed and settings; the data folder is not changed)\n"
           "  --dump-state FILE      write the game's state as JSON at exit\n"
           "  --screenshot FILE      write a PNG of the last frame at exit (needs a window)\n"
           "exit status: 0 done, 2 bad command line, 3 script error, 4 broken game content,\n"
           "             130 or 143 cut short by SIGINT or SIGTERM (the files asked for are written)\n";
}

std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string* error) {
    Options o;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view v;
        auto value = [&] {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        // An option that takes a file or folder name.
        auto path = [&](std::string& out) {
            if (!value() || v.empty() || !out.empty()) return false;
            out = v;
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--window") {
            if (!value() || !ParseSize(v, o.windowWidth, o.windowHeight))
                return fail("--window needs a size such as 540x960");
            o.windowSizeGiven = true;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!value() || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (arg == "--frames") {
            if (!value() || !ParseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number");
        } else if (arg == "--assets" || arg == "--data-dir") {
            if (!path(arg == "--assets" ? o.assets : o.dataDir))
                return fail(std::string(arg) + " needs one folder");
        } else if (arg == "--script" || arg == "--record" || arg == "--replay" || arg == "--dump-state" ||
                   arg == "--screenshot") {
            std::string& out = arg == "--script"     ? o.script
                               : arg == "--record"   ? o.record
                               : arg == "--replay"   ? o.replay
                               : arg == "--dump-state" ? o.dumpState
                                                     : o.screenshot;
            if (!path(out)) return fail(std::string(arg) + " needs one file name");
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    if (!o.replay.empty()) {
        // A replay takes its seed and its starting settings from the recording.
        if (!o.script.empty()) return fail("--replay and --script do not go together");
        if (!o.record.empty()) return fail("--replay and --record do not go together");
        if (o.seed) return fail("--replay takes the seed from the recording; leave out --seed");
    }
    if (!o.script.empty() && o.frames >= 0) return fail("--frames and --script do not go together");
    if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs a window; leave out --headless");
    return o;
}
