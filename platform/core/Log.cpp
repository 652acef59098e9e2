/*
 * Sends each log line to standard error, if the console settings allow it, and then to the
 * installed sinks. One mutex guards the settings and the sink list and stays held while sinks run,
 * so lines from different threads never interleave. A sink's Write must therefore not call back
 * into Log, which would lock the same non-recursive mutex again. LogCapture is a sink that stores
 * lines and can mute the console while it lives.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    // A count rather than a flag, so with two quiet captures alive the console stays silent until
    // both are gone.
    int consoleMuted = 0;
    bool consoleEnabled = true;
    LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.consoleEnabled && state.consoleMuted == 0 && level >= state.consoleLevel) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    for (LogSink* sink : state.sinks) sink->Write(level, message);
}

void Log::AddSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Erases every entry for the sink, even if it was added twice.
    std::erase(state.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

LogCapture::LogCapture(bool quietConsole) : quiet(quietConsole) {
    if (quiet) {
        // The inner scope releases the mutex before AddSink locks it again.
        std::lock_guard lock(State().mutex);
        ++State().consoleMuted;
    }
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(this);
    if (quiet) {
        std::lock_guard lock(State().mutex);
        --State().consoleMuted;
    }
}

void LogCapture::Write(LogLevel level, std::string_view message) {
    lines.push_back({level, std::string(message)});
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        // An empty fragment is found in any text, so the default counts every line at the level.
        return line.level == level && line.message.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.message.find(fragment) != std::string::npos; });
}

}  // namespace Engine
