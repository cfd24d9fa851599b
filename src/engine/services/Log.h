#pragma once

#include <string_view>

#include "engine/services/LogSink.h"

namespace engine {

// The process-wide log. Every line goes, unchanged, to every sink: the console sink (spdlog to
// stderr, on by default), the trace's log sink while a trace is active, and any added sink.
// Thread-safe; never throws. A sink that logs from inside Write reaches the other sinks once,
// deeper re-entry is dropped.
class Log {
  public:
    static void Info(std::string_view text) noexcept { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) noexcept { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) noexcept { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text) noexcept;

    // The sink must stay alive until removed. Adding twice has no effect.
    static void AddSink(LogSink* sink) noexcept;
    static void RemoveSink(LogSink* sink) noexcept;

    // The console sink. SetConsoleEnabled(false) turns it off for good (until turned on);
    // a LogCapture mutes it only while alive.
    static void SetConsoleEnabled(bool enabled) noexcept;
    static bool IsConsoleEnabled() noexcept;
    // Used by LogCapture: while the mute count is above 0 the console prints nothing.
    static void MuteConsole(bool mute) noexcept;
};

}  // namespace engine

#include "engine/services/LogCapture.h"
