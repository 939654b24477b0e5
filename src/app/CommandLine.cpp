// Parsing of dotbend's command line. Every problem is one line naming the option.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "levels/ShareCode.h"

namespace {

// The whole text must be the number: "12x" stops early and is refused, as are an empty text, a
// leading space or plus sign, and a value too big for T. `out` may already hold 12 when "12x" is
// refused, so callers must not use it after false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. Both sides must lie in 100 to 16384. w and h may have been changed even when the
// result is false.
bool ParseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 100 && h >= 100 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

// This text is kept apart from kVerbs, so an option added there has to be described here by hand.
// The 130 and 143 are kExitCutShort plus the signal's number: 128 + 2 and 128 + 15.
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
           "  --play CODE            open the level of a share code\n"
           "  --daily YYYY-MM-DD     print that day's daily puzzle and exit\n"
           "  --today YYYY-MM-DD     play as if it were that day (UTC)\n"
           "exit status: 0 done, 2 bad command line, 3 script error, 4 broken game content,\n"
           "             130 or 143 cut short by SIGINT or SIGTERM (the files asked for are written)\n";
}

namespace {

// The words after an option, taken one at a time.
class Words {
public:
    Words(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}
    bool More() const { return next_ < argc_; }
    // Does not check the end, so More() must be true before the call. The view points into argv,
    // which has to outlive it.
    std::string_view Take() { return argv_[next_++]; }
    // The option's value: false when the command line ends first.
    bool Value(std::string_view& out) {
        // The next word is taken as the value whatever it looks like, even when it starts with
        // dashes.
        if (!More()) return false;
        out = Take();
        return true;
    }

private:
    int argc_;
    const char* const* argv_;
    // Starts behind argv[0], which holds the program's name.
    int next_ = 1;
};

// An option's verb reads its values into the options; false means the option's problem.
using Verb = bool (*)(Options&, Words&);

// One row of the option table. `problem` is reported only when `read` returns false, so the flags,
// whose verb cannot fail, leave it empty.
struct OptionVerb {
    std::string_view name;
    Verb read;
    const char* problem;
};

// The field is a template argument, so each flag gets a plain function that fits Verb. It takes no
// word, and repeating a flag changes nothing.
template <bool Options::*field>
bool Set(Options& o, Words&) {
    o.*field = true;
    return true;
}

// A file or folder name, given once.
template <std::string Options::*field>
bool Path(Options& o, Words& words) {
    std::string_view v;
    // A field that is already filled means the option came twice, which is refused. This relies on
    // the field being empty by default in Options.
    if (!words.Value(v) || v.empty() || !(o.*field).empty()) return false;
    o.*field = v;
    return true;
}

bool Window(Options& o, Words& words) {
    std::string_view v;
    if (!words.Value(v) || !ParseSize(v, o.windowWidth, o.windowHeight)) return false;
    // Needed because the size alone cannot tell: "--window 540x960" equals the defaults but must
    // still win over the last run's size.
    o.windowSizeGiven = true;
    return true;
}

bool Seed(Options& o, Words& words) {
    std::string_view v;
    // Unsigned, so "-1" is refused. Zero is a seed like any other, since the optional in Options
    // tells it from no seed.
    uint64_t seed = 0;
    if (!words.Value(v) || !ParseNumber(v, seed)) return false;
    o.seed = seed;
    return true;
}

// A date as YYYY-MM-DD that names a real day.
template <std::optional<CalendarDate> Options::*field>
bool Date(Options& o, Words& words) {
    std::string_view v;
    int32_t y = 0, m = 0, d = 0;
    // The length is tested first, which keeps v[4], v[7] and the substr calls within the text.
    // "2027-02-30" has the right shape and is refused only by the last test, on the date key.
    if (!words.Value(v) || v.size() != 10 || v[4] != '-' || v[7] != '-' || !ParseNumber(v.substr(0, 4), y) ||
        !ParseNumber(v.substr(5, 2), m) || !ParseNumber(v.substr(8, 2), d) || !IsDateKey(DateKey({y, m, d})))
        return false;
    o.*field = CalendarDate{y, m, d};
    return true;
}

bool Frames(Options& o, Words& words) {
    std::string_view v;
    // Negative counts are refused because -1 in Options stands for no limit; 0 is accepted.
    return words.Value(v) && ParseNumber(v, o.frames) && o.frames >= 0;
}

// Names are compared as whole words. A new option needs a row here, a field in Options and a line
// in Usage.
constexpr OptionVerb kVerbs[] = {
    {"--help", Set<&Options::help>, ""},
    {"-h", Set<&Options::help>, ""},
    {"--version", Set<&Options::version>, ""},
    {"--fullscreen", Set<&Options::fullscreen>, ""},
    {"--headless", Set<&Options::headless>, ""},
    {"--window", Window, "--window needs a size such as 540x960"},
    {"--seed", Seed, "--seed needs a whole number"},
    {"--frames", Frames, "--frames needs a whole number"},
    {"--assets", Path<&Options::assets>, "--assets needs one folder"},
    {"--data-dir", Path<&Options::dataDir>, "--data-dir needs one folder"},
    {"--script", Path<&Options::script>, "--script needs one file name"},
    {"--record", Path<&Options::record>, "--record needs one file name"},
    {"--replay", Path<&Options::replay>, "--replay needs one file name"},
    {"--dump-state", Path<&Options::dumpState>, "--dump-state needs one file name"},
    {"--screenshot", Path<&Options::screenshot>, "--screenshot needs one file name"},
    {"--play", Path<&Options::play>, "--play needs one share code"},
    {"--daily", Date<&Options::daily>, "--daily needs a date such as 2027-01-04"},
    {"--today", Date<&Options::today>, "--today needs a date such as 2027-01-04"},
};

// Options that do not go together, and why.
struct Clash {
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    bool (*holds)(const Options&);
    const char* problem;
};

// Tried from the top, and the first that holds gives the message: --replay with both --script and
// --record reports --script.
constexpr Clash kClashes[] = {
    // A replay takes its seed and its starting settings from the recording.
    {[](const Options& o) { return !o.replay.empty() && !o.script.empty(); }, "--replay and --script do not go together"},
    {[](const Options& o) { return !o.replay.empty() && !o.record.empty(); }, "--replay and --record do not go together"},
    {[](const Options& o) { return !o.replay.empty() && o.seed.has_value(); },
     "--replay takes the seed from the recording; leave out --seed"},
    {[](const Options& o) { return !o.script.empty() && o.frames >= 0; }, "--frames and --script do not go together"},
    {[](const Options& o) { return o.headless && !o.screenshot.empty(); },
     "--screenshot needs a window; leave out --headless"},
};

}  // namespace

// Reads the words from left to right, then looks for clashes, then checks the share code, and
// stops at the first problem. --help and --version are only noted, so a bad word after them still
// fails the parse. `error` may be null and is left alone on success.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string* error) {
    Options o;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    Words words(argc, argv);
    while (words.More()) {
        const std::string_view arg = words.Take();
        // The whole word has to match, so "--seed=5" is an unknown option; the value must be a
        // word of its own.
        const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const OptionVerb& v) { return v.name == arg; });
        if (verb == std::end(kVerbs)) return fail("unknown option " + std::string(arg));
        if (!verb->read(o, words)) return fail(verb->problem);
    }
    // Done after the last word, so the order of the options on the command line does not matter.
    for (const Clash& clash : kClashes)
        if (clash.holds(o)) return fail(clash.problem);
    if (!o.play.empty()) {
        // Decoded only to refuse a bad code before the game starts. The level is dropped, and
        // `play` keeps the text as given.
        const ShareCodeRead read = ReadShareCode(o.play);
        if (!read.level) return fail("--play " + o.play + ": " + ShareCodeProblem(read));
    }
    return o;
}
