/*
 * Hands each line to the console and then to the added sinks, in the order they were added, using
 * one process-wide state behind one recursive mutex. Write holds that mutex while the sinks run,
 * so lines from different threads reach them one at a time, and once RemoveSink returns no other
 * thread is still inside the removed sink. The mutex is recursive because a sink may log, or
 * change the sink list, from within its own Write.
 */
#include "engine/services/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/services/ConsoleLogSink.h"

namespace engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<LogSink*> sinks;
    ConsoleLogSink console;
    bool consoleEnabled = true;
    int muteCount = 0;
};

// Never destroyed, so that logging from static destructors stays safe.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

// Depth of Log::Write calls on this thread: a sink that logs reaches the others once, not forever.
thread_local int writeDepth = 0;
// The outside call enters at depth 0 and a line logged by a sink enters at depth 1; a line logged
// while that one is being delivered finds depth 2 and is dropped.
constexpr int kMaxWriteDepth = 2;

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) noexcept {
    if (writeDepth >= kMaxWriteDepth) return;
    LogState& state = State();
    try {
        std::lock_guard lock(state.mutex);
        // Raised only once the lock is held, so a lock that throws leaves the count as it was; the
        // guard lowers it on every way out.
        ++writeDepth;
        struct DepthGuard {
            ~DepthGuard() { --writeDepth; }
        } guard;
        if (state.consoleEnabled && state.muteCount == 0) state.console.Write(level, text);
        // A sink may add or remove sinks (itself too) while it writes: walk a copy, and skip any
        // sink removed meanwhile.
        const std::vector<LogSink*> sinks = state.sinks;
        for (LogSink* sink : sinks) {
            if (std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end()) continue;
            // Caught per sink, so one that throws does not keep the line from the sinks after it.
            try {
                sink->Write(level, text);
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

void Log::AddSink(LogSink* sink) noexcept {
    if (!sink) return;
    LogState& state = State();
    try {
        std::lock_guard lock(state.mutex);
        if (std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end())
            state.sinks.push_back(sink);
    } catch (...) {
    }
}

void Log::RemoveSink(LogSink* sink) noexcept {
    LogState& state = State();
    try {
        std::lock_guard lock(state.mutex);
        state.sinks.erase(std::remove(state.sinks.begin(), state.sinks.end(), sink), state.sinks.end());
    } catch (...) {
    }
}

void Log::SetConsoleEnabled(bool enabled) noexcept {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

bool Log::IsConsoleEnabled() noexcept {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Tells only the switch: it stays true while a mute keeps the console quiet.
    return state.consoleEnabled;
}

void Log::MuteConsole(bool mute) noexcept {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.muteCount += mute ? 1 : -1;
    // Without this floor an unmatched unmute would leave -1, and the next mute would reach only 0
    // and not silence the console.
    if (state.muteCount < 0) state.muteCount = 0;
}

}  // namespace engine
