// Parsing of the script language: words, numbers and the checks of each command's operands.
#include "app/Script.h"

#include "app/RunLimits.h"
#include "platform/resources/BoundedRead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {
// Every key a script or recording can name.
constexpr Key kKeys[] = {Key::Escape, Key::Return, Key::Back,  Key::Z, Key::Tab, Key::BackTab, Key::Space, Key::Up,
                         Key::Down,   Key::Left,   Key::Right, Key::U, Key::H,   Key::R,       Key::S,     Key::C,
                         Key::Y, Key::CtrlShiftZ, Key::Backspace};

// The names that press and pressif accept. They are matched letter for letter, case included, so a
// script must use the spelling given here, such as "Cancle".
constexpr std::array kHandlers = {
    "GotoSelectLevel", "OnClick",  "NextPage",  "PrePage",           "Back",              "Hint",
    "Undo",            "Redo",     "RestartLevel", "Setting", "PauseButton",     "Continue",          "Menu",
    "Next",            "Share",    "BuyByCoin", "ShowVideo",         "Close",             "ShowPP",
    "Accept",          "Cancle",   "ChangeSoundStatus", "ChangeMusicStatus", "OpenShop",  "ClickAD",
    "AdsButtonPressed", "CloseAd",  "PlayBannerAd", "PlayHouseAd", "ClosePolicy", "ShowShare", "Play", "Paste",
    "PlayListed", "MakeLevel", "PickMode", "PickLayer", "TapDot", "Clear", "Check", "CopyCode",
    "OpenStatistics",
    "CloseStatistics",
    "GotoDaily",
    "PlayDaily",
};

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Returns a view into the caller's text, empty if there is nothing but white space. The casts
// matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Fails unless the whole text is a finite number: "1.5s" stops at the s, and from_chars would let
// "inf" and "nan" through without the last test.
bool ParseFloat(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

template <class T>
bool ParseInt(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The range is looked at only once the text has parsed; 0 and 24 are both allowed.
bool ParseDot(const std::string& text, int& out) { return ParseInt(text, out) && out >= 0 && out <= 24; }

// One line of a script, split: its verb, its operands (w[1] on) and the text after the verb.
struct ScriptLine {
    // Refers to the caller's words, which must outlive this object and hold at least the verb:
    // with none, w[0] would not exist and operands() would wrap round to a huge count.
    const std::vector<std::string>& w;
    // Starts at the verb itself, with no space before it; tail() cuts the verb off by its length,
    // so any other start would cut in the wrong place.
    std::string_view rest;
    const std::string& verb() const { return w[0]; }
    size_t operands() const { return w.size() - 1; }
    // The rest of the line after the verb, spaces within kept.
    std::string_view tail() const { return Trim(rest.substr(verb().size())); }
    // Reads two words without a bounds check, so callers must test the operand count first.
    bool Point(size_t at, Vector2& out) const { return ParseFloat(w[at], out.x) && ParseFloat(w[at + 1], out.y); }
};

// A verb fills the command from its line; a reason when the operands do not make one.
using Problem = std::optional<std::string>;
using K = ScriptCommand::Kind;

Problem Wait(const ScriptLine& l, ScriptCommand& c) {
    float seconds = 0;
    if (l.operands() != 1 || !ParseFloat(l.w[1], seconds) || seconds < 0) return "wait needs a number of seconds (0 or more)";
    // Compared as a double before rounding, so a huge number never reaches llround. 86400 seconds
    // gives exactly 5184000 frames and passes.
    if (double(seconds) * 60.0 > double(kMaxRunFrames)) return "wait is longer than " + kMaxRunText;
    c.kind = K::Frames;
    // Rounds to the nearest frame: 1.5 seconds is 90 frames, 0.01 is 0.6 and becomes 1, and 0.008
    // is 0.48 and becomes 0.
    c.frames = std::llround(double(seconds) * 60.0);
    return std::nullopt;
}

Problem FrameCount(const ScriptLine& l, ScriptCommand& c) {
    if (l.operands() != 1 || !ParseInt(l.w[1], c.frames) || c.frames < 0) return "frames needs a whole number (0 or more)";
    if (c.frames > kMaxRunFrames) return "frames is more than " + kMaxRunText;
    c.kind = K::Frames;
    return std::nullopt;
}

Problem Press(const ScriptLine& l, ScriptCommand& c) {
    const size_t n = l.operands();
    // Must come before w[1] is read, as a bare verb has no such word.
    if (n < 1 || n > 2) return l.verb() + " needs a handler name and at most one argument";
    if (!IsKnownHandler(l.w[1])) return "unknown handler " + l.w[1];
    // Both verbs share this parser and differ only in the kind they store.
    c.kind = l.verb() == "press" ? K::Press : K::PressIf;
    c.handler = l.w[1];
    if (n == 2) c.argument = l.w[2];
    // Only the presence of the argument is checked here; "OnClick abc" parses.
    if (c.handler == "OnClick" && c.argument.empty()) return "OnClick needs its argument (the level number)";
    if (c.handler == "GotoSelectLevel" && c.argument.empty()) return "GotoSelectLevel needs its argument (the mode 0, 1 or 2)";
    return std::nullopt;
}

Problem Drag(const ScriptLine& l, ScriptCommand& c) {
    const size_t n = l.operands();
    if (n != 3 && n != 4) return "drag needs A B C or A B X Y";
    // The operand count picks the form: "drag 3 7 12" ends on dot 12, while "drag 3 7 1.5 -2" ends
    // at the world position (1.5, -2).
    const bool toDot = n == 3;
    if (!ParseDot(l.w[1], c.dotA) || !ParseDot(l.w[2], c.dotB) || !(toDot ? ParseDot(l.w[3], c.dotC) : l.Point(3, c.point)))
        return toDot ? "drag A B C needs three dot ids from 0 to 24"
                     : "drag A B X Y needs two dot ids from 0 to 24 and a world position";
    // Only A and B are compared, as they name the segment; C may be equal to either.
    if (c.dotA == c.dotB) return "drag needs two different dots for the segment";
    c.kind = toDot ? K::DragToDot : K::DragToPoint;
    return std::nullopt;
}

// One parser for down, move, up, tap and doubletap; the template argument sets the kind and lets
// each instance sit in kVerbs as a plain function pointer.
template <K kind>
Problem PointerAt(const ScriptLine& l, ScriptCommand& c) {
    if (l.operands() != 2 || !l.Point(1, c.point)) return l.verb() + " needs a world position X Y";
    c.kind = kind;
    return std::nullopt;
}

Problem Blur(const ScriptLine& l, ScriptCommand& c) {
    if (l.operands() != 0) return "blur takes nothing after it";
    c.kind = K::Blur;
    return std::nullopt;
}

Problem Pointer(const ScriptLine& l, ScriptCommand& c) {
    if (l.operands() != 1 || (l.w[1] != "touch" && l.w[1] != "mouse")) return "pointer needs touch or mouse";
    c.kind = K::Pointer;
    c.mouse = l.w[1] == "mouse";
    return std::nullopt;
}

Problem KeyPress(const ScriptLine& l, ScriptCommand& c) {
    // Uses the tail and not w[1], because names such as "AC Back" contain a space.
    const std::string_view name = l.tail();
    const auto key = KeyFromName(name);
    if (!key) {
        std::string known;
        for (Key k : kKeys) known += std::string(known.empty() ? "" : ", ") + KeyName(k);
        return "unknown key \"" + std::string(name) + "\" (known: " + known + ")";
    }
    c.kind = K::Key;
    c.key = *key;
    return std::nullopt;
}

// The rest of the line is the file name, spaces and all.
template <K kind>
Problem FileCommand(const ScriptLine& l, ScriptCommand& c) {
    // "dump my state.json" gives "my state.json", and quotes would become part of the name.
    // ParseScript has already cut the line at any #, so a name cannot contain one.
    c.file = l.tail();
    if (c.file.empty()) return l.verb() + " needs a file name";
    c.kind = kind;
    return std::nullopt;
}

// Verbs are matched exactly, in lower case. A new command needs its entry here and a parser that
// sets `kind`.
constexpr std::pair<std::string_view, Problem (*)(const ScriptLine&, ScriptCommand&)> kVerbs[] = {
    {"wait", Wait},
    {"frames", FrameCount},
    {"press", Press},
    {"pressif", Press},
    {"drag", Drag},
    {"down", PointerAt<K::Down>},
    {"move", PointerAt<K::Move>},
    {"up", PointerAt<K::Up>},
    {"tap", PointerAt<K::Tap>},
    {"doubletap", PointerAt<K::DoubleTap>},
    {"blur", Blur},
    {"pointer", Pointer},
    {"key", KeyPress},
    {"dump", FileCommand<K::Dump>},
    {"shot", FileCommand<K::Shot>},
};

// Fills `c` from the words of one line; a reason when they do not make a command.
Problem ParseLine(const std::vector<std::string>& w, std::string_view rest, ScriptCommand& c) {
    // w[0] exists because ParseScript passes on only lines that still have text after trimming.
    for (const auto& [name, parse] : kVerbs)
        if (w[0] == name) return parse(ScriptLine{w, rest}, c);
    return "unknown command " + w[0];
}

}  // namespace

bool IsKnownHandler(std::string_view handler) {
    return std::find(kHandlers.begin(), kHandlers.end(), handler) != kHandlers.end();
}

// Recordings store these names and KeyFromName reads them back, so changing one breaks the scripts
// and recordings that use it. A new key needs its name here and an entry in kKeys, or it can be
// written but not read.
const char* KeyName(Key key) {
    switch (key) {
        case Key::Escape: return "Escape";
        case Key::Return: return "Return";
        case Key::Back: return "AC Back";
        case Key::Z: return "Z";
        case Key::Tab: return "Tab";
        case Key::BackTab: return "Shift+Tab";
        case Key::Space: return "Space";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::U: return "U";
        case Key::H: return "H";
        case Key::R: return "R";
        case Key::S: return "S";
        case Key::C: return "C";
        case Key::Y: return "Y";
        case Key::Backspace: return "Backspace";
        case Key::CtrlShiftZ: return "Ctrl+Shift+Z";
        case Key::Unknown: break;
    }
    // Key::Unknown is not in kKeys, so KeyFromName refuses this word.
    return "Unknown";
}

std::optional<Key> KeyFromName(std::string_view name) {
    auto lower = [](std::string_view text) {
        std::string out;
        for (char ch : text) out += char(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    };
    // Both sides are lowered, so "escape" and "ESCAPE" find the same key; spaces inside a name
    // must still match.
    const std::string wanted = lower(name);
    // A second name for Return that is accepted on reading only; KeyName gives back "Return".
    if (wanted == "keypad enter") return Key::Return;
    for (Key key : kKeys)
        if (wanted == lower(KeyName(key))) return key;
    return std::nullopt;
}

ParsedScript ParseScript(std::string_view text) {
    text = WithoutByteOrderMark(text);
    std::vector<ScriptCommand> commands;
    int64_t total = 0;  // frames waited so far
    int lineNumber = 0;
    // The second test lets an empty text through once, which yields an empty command list and no
    // error.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed is taken whole, and the empty view then ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A # starts a comment wherever it stands, even inside an operand.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // This also drops the carriage return of a CRLF file.
        line = Trim(line);
        if (!line.empty()) {
            ScriptCommand c;
            // Blank and comment lines are counted too, so the number matches what an editor shows.
            c.line = lineNumber;
            c.text = line;
            // Parsing stops at the first bad line, and the commands gathered before it are
            // dropped.
            if (auto why = ParseLine(Words(line), line, c)) return ScriptError{lineNumber, *why};
            total += c.kind == ScriptCommand::Kind::Frames ? c.frames : 0;
            // Each wait is within the limit on its own, but the sum may not be: two waits of 50000
            // seconds are 3000000 frames each, and the second brings the total to 6000000, past
            // 5184000. Testing after each command also keeps the sum from overflowing.
            if (total > kMaxRunFrames) return ScriptError{lineNumber, "the script runs longer than " + kMaxRunText};
            commands.push_back(std::move(c));
        }
        if (text.empty()) break;
    }
    return commands;
}

ParsedScript ReadScript(const std::string& path, size_t limit) {
    std::string why;
    const auto text = ReadFileUpTo(path, limit, &why);
    if (!text) return ScriptError{0, "the script " + path + " " + why};
    return ParseScript(*text);
}
