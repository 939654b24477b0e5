// The script language of --script: one command a line, '#' starts a comment, coordinates in
// world units. Parsing checks every line before anything runs, so a typo on line 40 does not
// cost a 30-second run.
//   wait SECONDS | frames N                   frames of 1/60 s
//   press HANDLER [ARG] | pressif HANDLER [ARG]  click the visible control bound to it
//   drag A B C | drag A B X Y                 bend segment A-B onto main dot C, or let go at X Y
//   down X Y | move X Y | up X Y | tap X Y | doubletap X Y
//   pointer touch | pointer mouse             what the pointer commands after it emulate (touch at first)
//   blur                                      the window loses the input (focus, minimising)
//   key NAME                                  Escape, Return, Z, AC Back
//   dump FILE | shot FILE                     the state JSON, a PNG (with a window)
#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

struct ScriptCommand {
    enum class Kind { Frames, Press, PressIf, DragToDot, DragToPoint, Down, Move, Up, Tap, DoubleTap, Key, Dump, Shot, Pointer, Blur };
    Kind kind = Kind::Frames;
    int line = 0;      // 1-based line of the script
    std::string text;  // the line as written, without its comment
    int64_t frames = 0;            // Frames (wait is turned into frames)
    std::string handler, argument;  // Press, PressIf; argument empty when not given
    int dotA = 0, dotB = 0, dotC = 0;  // DragToDot (dotC unused by DragToPoint)
    Vector2 point;                  // DragToPoint's release, Down/Move/Up/Tap/DoubleTap
    Key key = Key::Unknown;
    std::string file;  // Dump, Shot
    bool mouse = false;  // Pointer
};

struct ScriptError {
    int line = 0;  // 0 when the error is not on one line
    std::string message;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;
// A leading UTF-8 byte-order mark is skipped.
ParsedScript ParseScript(std::string_view text);

// Hand-written scripts are a few kilobytes; a larger file is refused before it is read whole.
constexpr size_t kMaxScriptBytes = size_t(4) << 20;
// Reads and parses the script file at `path`; an error on line 0 when it cannot be read or is
// larger than `limit`.
ParsedScript ReadScript(const std::string& path, size_t limit = kMaxScriptBytes);

// The SDL name of an engine key ("Escape", "Return", "AC Back", "Z"), as recordings write it.
const char* KeyName(Key key);
// The engine key of an SDL key name (any letter case; "Keypad Enter" is Return too), or none.
std::optional<Key> KeyFromName(std::string_view name);

// Handlers a `press` may name.
bool IsKnownHandler(std::string_view handler);
