// Writing log lines to the running sink (standard error, the log file, the history).
#include "platform/core/Log.h"

#include <iostream>

// Sinks form a stack through previous_: making one puts it on top and destroying it restores the
// one before, so they must be destroyed in reverse order of creation. Write passes a line to the
// top sink, or to standard error when there is none.
Log::Sink* Log::current_ = nullptr;

namespace {
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    if (current_) {
        current_->Add(level, text);
    } else {
        std::cerr << Prefix(level) << text << '\n';
    }
}

Log::Sink::Sink() : previous_(current_) { current_ = this; }

Log::Sink::~Sink() { current_ = previous_; }

void Log::Sink::OpenFile(const std::string& path) {
    file_.open(path, std::ios::app);
    // The stream has failed by now, so Add leaves the file out and the warning reaches the other
    // outputs.
    if (!file_) Add(LogLevel::Warning, "cannot open the log file " + path);
}

bool Log::Sink::Contains(const std::string& text) const {
    for (const auto& line : all_)
        if (line.text == text) return true;
    return false;
}

void Log::Sink::Add(LogLevel level, const std::string& text) {
    if (echo_) std::cerr << Prefix(level) << text << '\n';
    if (file_) file_ << Prefix(level) << text << '\n' << std::flush;
    history_.push_back({level, text});
    // The 101st line pushes out the first.
    if (history_.size() > kHistory) history_.pop_front();
    all_.push_back({level, text});
}
