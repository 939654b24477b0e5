// The recording file: a first line naming the format, header lines, then "frame" lines.
//   dotbend-recording 1
//   game 0.1.0
//   seed 42
//   screen 1080x1920
//   settings {"Data":"...","First":1}
//   frame 12 down 0 540.5 960.25      (finger, screen pixels; "mouse" after them for a mouse)
//   frame 30 key down Escape
//   frame 31 screen 720x1280         (the window was resized)
//   end 400
#include "app/Recording.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/RunLimits.h"
#include "app/Script.h"
#include "platform/resources/BoundedRead.h"

namespace {

// The reader compares the whole first line with this, number included, so changing it makes every
// earlier recording unreadable.
constexpr const char* kMagic = "dotbend-recording 1";

// These words are what the reader looks up in kEvents; a kind renamed here must be renamed there,
// or its lines come back as unknown events.
const char* KindName(PointerEvent::Kind kind) {
    switch (kind) {
        case PointerEvent::Kind::Down: return "down";
        case PointerEvent::Kind::Move: return "move";
        case PointerEvent::Kind::Up: return "up";
        case PointerEvent::Kind::Cancel: return "cancel";
    }
    return "?";
}

// Nine significant digits bring every float back exactly.
std::string Exact(float v) {
    // The longest results, such as -1.17549435e-38, take 15 characters, so 32 leaves room to
    // spare.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", double(v));
    return buffer;
}

// The whole text must be the number: "12x" stops at the x and fails, as do an empty text and "-1"
// for an unsigned type. `out` may already hold 12 when "12x" is refused, so use it only after
// true.
template <class T>
bool Number(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also accepts "inf" and "nan", which are no use as positions, hence the finite test.
bool Float(const std::string& text, float& out) { return Number(text, out) && std::isfinite(out); }

// The unsigned case comes first because is_number_integer is true for unsigned values too, and a
// huge one would turn negative as int64_t. 2147483648 gives none, and so does 1.0, which JSON
// holds as a float.
std::optional<int32_t> Int32Of(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= uint64_t(INT32_MAX)) return int32_t(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return int32_t(n);
    }
    return std::nullopt;
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" fails because "20x30"
// is not a number. A missing word leaves no x to find. On failure `out` may be half changed, so
// callers give up the line.
bool ReadSize(std::istream& words, ScreenSize& out) {
    std::string v;
    words >> v;
    const size_t x = v.find('x');
    return x != std::string::npos && Number(v.substr(0, x), out.width) && Number(v.substr(x + 1), out.height) &&
           out.width > 0 && out.height > 0;
}

}  // namespace

int64_t Recording::framesToReplay() const {
    if (frames) return *frames;
    // Frames count from 0, so an input fed before frame 30 needs frames 0 to 30, which is 31. It
    // relies on the inputs being in frame order, which Frame checks while reading.
    return inputs.empty() ? 0 : inputs.back().frame + 1;
}

bool RecordingWriter::Open(const std::string& path, const Recording& header, std::string* error) {
    // An existing file at this path is emptied at once.
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        if (error) *error = "cannot write the recording " + path;
        return false;
    }
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    for (const auto& entry : header.settings)
        std::visit([&](const auto& v) { settings[entry.first] = v; }, entry.second);
    // The settings are dumped without indentation and JSON escapes line breaks inside strings, so
    // they stay on the single line the reader expects. Bytes that are not valid UTF-8 are
    // replaced, since dump would otherwise throw.
    out_ << kMagic << '\n'
         << "game " << DOTBEND_VERSION << '\n'
         << "seed " << header.seed << '\n'
         << "screen " << header.screen.width << 'x' << header.screen.height << '\n'
         << "settings " << settings.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Pushes the header out before the first input, so a run that crashes early still leaves a
    // file that names its seed and settings.
    out_.flush();
    return true;
}

// Calls must come in frame order, because the reader refuses a frame lower than the one before it.
// Several inputs may share a frame and are read back in the order written.
void RecordingWriter::Add(const RecordedInput& input) {
    out_ << "frame " << input.frame << ' ';
    if (const auto* p = std::get_if<PointerEvent>(&input.event))
        out_ << KindName(p->kind) << ' ' << p->fingerId << ' ' << Exact(p->position.x) << ' ' << Exact(p->position.y)
             << (p->mouse ? " mouse" : "");
    else if (const auto* k = std::get_if<Input::QueuedKey>(&input.event))
        out_ << "key " << (k->down ? "down " : "up ") << KeyName(k->key);
    else if (const auto* size = std::get_if<ScreenSize>(&input.event))
        out_ << "screen " << size->width << 'x' << size->height;
    out_ << '\n';
    out_.flush();  // a run that crashes keeps every input up to the crash
}

// Must be the last call: the reader refuses any line with content after the end line.
void RecordingWriter::Finish(int64_t frames) {
    out_ << "end " << frames << '\n';
    out_.flush();
}

namespace {

// A line of a recording being read: its words after the verb, the whole line, and what was read
// so far. A verb reads its line into the recording; a reason when the line is wrong.
struct LineReader {
    // All four are references to locals of ReadRecording, so a reader lives no longer than the
    // line it was made for.
    std::istringstream& words;
    const std::string& line;
    Recording& r;
    bool& ended;
};
using Problem = std::optional<std::string>;

// A missing version is no error; the name stays empty and LoadRunPlan reports it as unknown.
Problem Game(LineReader& l) {
    l.words >> l.r.game;
    return std::nullopt;
}

Problem Seed(LineReader& l) {
    std::string v;
    if (!(l.words >> v) || !Number(v, l.r.seed)) return "seed needs a whole number";
    return std::nullopt;
}

Problem Screen(LineReader& l) {
    if (!ReadSize(l.words, l.r.screen)) return "screen needs a size such as 1080x1920";
    return std::nullopt;
}

Problem Settings(LineReader& l) {
    // Parses from the raw line and not from `words`, which would split strings at their spaces.
    // With exceptions turned off, bad JSON comes back as a discarded value and is reported like
    // other faulty lines.
    auto json = nlohmann::json::parse(l.line.substr(std::string_view("settings").size()), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return "settings needs a JSON object";
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The two types match Recording::Setting; true, null, 1.5 and nested values fall through
        // to the error.
        if (it->is_string())
            l.r.settings[it.key()] = it->get<std::string>();
        else if (const auto v = Int32Of(*it))
            l.r.settings[it.key()] = *v;
        else
            return "setting \"" + it.key() + "\" is neither text nor a 32-bit whole number";
    }
    return std::nullopt;
}

// The events of a frame line, after "frame N KIND".
Problem ScreenEvent(std::istringstream& words, const std::string&, RecordedInput& input) {
    ScreenSize size;
    if (!ReadSize(words, size)) return "screen needs a size such as 1080x1920";
    input.event = size;
    return std::nullopt;
}

Problem KeyEvent(std::istringstream& words, const std::string&, RecordedInput& input) {
    std::string direction, name;
    words >> direction;
    // Takes the rest of the line because a key name may hold spaces, as "AC Back" does.
    std::getline(words >> std::ws, name);
    const auto key = KeyFromName(name);
    if ((direction != "down" && direction != "up") || !key) return "key needs down or up and a key name";
    input.event = Input::QueuedKey{*key, direction == "down"};
    return std::nullopt;
}

// The kind is a template argument so that each instance fits the plain function pointer in
// kEvents; `name` is the word from the line and serves only the messages.
template <PointerEvent::Kind kind>
Problem PointerEventOf(std::istringstream& words, const std::string& name, RecordedInput& input) {
    PointerEvent e{kind, 0, {}};
    std::string finger, x, y;
    if (!(words >> finger >> x >> y) || !Number(finger, e.fingerId) || !Float(x, e.position.x) || !Float(y, e.position.y))
        return name + " needs a finger and a screen position";
    std::string device;
    // The device word is optional; without it the event keeps the default of `mouse`.
    if (words >> device) {
        if (device != "mouse") return name + " ends with \"mouse\" or with its position";
        e.mouse = true;
    }
    input.event = e;
    return std::nullopt;
}

// Must hold each word that RecordingWriter::Add can write after the frame number, or a recording
// could not be read back.
constexpr std::pair<std::string_view, Problem (*)(std::istringstream&, const std::string&, RecordedInput&)> kEvents[] = {
    {"screen", ScreenEvent},
    {"key", KeyEvent},
    {"down", PointerEventOf<PointerEvent::Kind::Down>},
    {"move", PointerEventOf<PointerEvent::Kind::Move>},
    {"up", PointerEventOf<PointerEvent::Kind::Up>},
    {"cancel", PointerEventOf<PointerEvent::Kind::Cancel>},
};

Problem Frame(LineReader& l) {
    RecordedInput input;
    std::string frame, kind;
    if (!(l.words >> frame >> kind) || !Number(frame, input.frame) || input.frame < 0)
        return "frame needs a frame number and an event";
    // Frame numbers start at 0, so the last one allowed is 5183999; framesToReplay then gives at
    // most 5184000, which is the limit itself.
    if (input.frame >= kMaxRunFrames) return "frame is past " + kMaxRunText;
    // An equal frame passes, as one frame can take several inputs.
    if (!l.r.inputs.empty() && input.frame < l.r.inputs.back().frame) return "frames must not go back in time";
    const auto event = std::find_if(std::begin(kEvents), std::end(kEvents), [&](const auto& e) { return e.first == kind; });
    if (event == std::end(kEvents)) return "unknown event " + kind;
    // The input is added only after its event was read in full, so `inputs` never holds a
    // half-read one.
    if (Problem problem = event->second(l.words, kind, input)) return problem;
    l.r.inputs.push_back(std::move(input));
    return std::nullopt;
}

Problem End(LineReader& l) {
    std::string v;
    int64_t frames = 0;
    if (!(l.words >> v) || !Number(v, frames) || frames < 0) return "end needs a frame count";
    // This is a count and not a frame number, so the limit itself is allowed, unlike in Frame.
    if (frames > kMaxRunFrames) return "end is past " + kMaxRunText;
    l.r.frames = frames;
    l.ended = true;
    return std::nullopt;
}

constexpr std::pair<std::string_view, Problem (*)(LineReader&)> kVerbs[] = {
    {"game", Game}, {"seed", Seed}, {"screen", Screen}, {"settings", Settings}, {"frame", Frame}, {"end", End},
};

}  // namespace

std::optional<Recording> ReadRecording(const std::string& path, std::string* error, size_t limit) {
    auto fail = [&](int line, const std::string& why) -> std::optional<Recording> {
        if (error) *error = path + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + why;
        return std::nullopt;
    };
    std::string why;
    const auto text = ReadFileUpTo(path, limit, &why);
    if (!text) return fail(0, "the recording " + why);
    std::istringstream in{std::string(WithoutByteOrderMark(*text))};
    Recording r;
    std::string line;
    int number = 0;
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        // getline strips only the line feed, so a file saved with CRLF endings would otherwise
        // fail at the first line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kMagic) return fail(1, "not a dotbend recording");
            continue;
        }
        // Blank lines are skipped before the test for the end line, so empty lines after it do no
        // harm. They still count towards the line number in messages.
        if (line.empty()) continue;
        if (ended) return fail(number, "nothing may follow the end line");
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        const auto read = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const auto& v) { return v.first == verb; });
        if (read == std::end(kVerbs)) return fail(number, "unknown line " + verb);
        LineReader reader{words, line, r, ended};
        if (Problem problem = read->second(reader)) return fail(number, *problem);
    }
    if (number == 0) return fail(0, "the recording is empty");
    // A file without an end line is accepted with `frames` left empty, which is how a run that was
    // cut off can still be replayed.
    return r;
}
