// The engine's log: plain lines, warnings and errors, to standard error, a log file and a
// short in-memory history (for state dumps and tests).
#pragma once

#include <deque>
#include <fstream>
#include <string>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static constexpr size_t kHistory = 100;

    // Plain game lines go through Info; they are written exactly as given.
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    // The sink of the running engine; without one, lines go to standard error only.
    class Sink {
    public:
        Sink();
        ~Sink();
        Sink(const Sink&) = delete;
        Sink& operator=(const Sink&) = delete;

        void OpenFile(const std::string& path);
        void echoToStderr(bool on) { echo_ = on; }
        const std::deque<LogLine>& history() const { return history_; }
        // Every line since the sink was made, for tests that look for one line.
        const std::vector<LogLine>& all() const { return all_; }
        bool Contains(const std::string& text) const;
        void Add(LogLevel level, const std::string& text);

    private:
        Sink* previous_;
        bool echo_ = true;
        std::ofstream file_;
        std::deque<LogLine> history_;
        std::vector<LogLine> all_;
    };

private:
    // Lines are written from code with no engine at hand (loaders, start-up, tests), so the
    // sink that receives them is found here; sinks stack, and the newest one receives.
    static Sink* current_;
};
