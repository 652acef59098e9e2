#pragma once
// Process-wide log with three levels. Lines go to every installed sink; the
// default sink writes to standard error. Tests install a LogCapture.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

/// Receives every log line. Sinks are called on the thread that logs.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    /// Writes one line at the given level to every sink.
    static void Write(LogLevel level, std::string_view message);

    /// Convenience forms that concatenate their arguments with operator<<.
    template <typename... Args> static void Info(const Args&... args) { Write(LogLevel::Info, Concat(args...)); }
    template <typename... Args> static void Warning(const Args&... args) { Write(LogLevel::Warning, Concat(args...)); }
    template <typename... Args> static void Error(const Args&... args) { Write(LogLevel::Error, Concat(args...)); }

    /// Adds a sink; the caller keeps ownership and must remove it before it dies.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    /// Turns the standard-error sink on or off (headless tools keep their output clean).
    static void SetConsoleEnabled(bool enabled);
    /// Lowest level written to the console; lines below it still reach other sinks.
    static void SetConsoleLevel(LogLevel level);

    template <typename... Args> static std::string Concat(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

/// Collects log lines while alive; used by tests to check what was reported.
class LogCapture : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    /// Installs itself; when `quiet` the console sink is silenced for its lifetime.
    explicit LogCapture(bool quiet = true);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<Line>& Lines() const { return lines; }
    /// Number of lines at `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    /// True when some line at any level contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
    bool quiet;
};

}  // namespace Engine
