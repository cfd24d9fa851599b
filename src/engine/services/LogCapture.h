#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/LogSink.h"

namespace engine {

struct LogLine {
    LogLevel level;
    std::string text;
};

// Captures every log line while alive (RAII: adds itself as a sink, removes itself when destroyed).
// While any capture is alive the console sink stays quiet, unless echo is asked for.
class LogCapture : public LogSink {
  public:
    explicit LogCapture(bool echoToConsole = false);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    std::vector<LogLine> lines() const;  // a copy, in order
    bool Contains(LogLevel level, std::string_view substring) const;
    bool Contains(std::string_view substring) const;  // at any level
    std::size_t Count(LogLevel level) const;
    std::size_t Count() const;  // every level
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    bool muted_;
};

}  // namespace engine
