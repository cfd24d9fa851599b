#pragma once

#include <memory>
#include <string_view>

#include "engine/services/LogSink.h"

namespace engine {

// Writes log lines to stderr through spdlog ("[12:00:00.123] [warning] text"). The one Log installs
// by default; it can be used on its own too. The text is printed verbatim (no format expansion).
class ConsoleLogSink : public LogSink {
  public:
    ConsoleLogSink();
    ~ConsoleLogSink() override;
    void Write(LogLevel level, std::string_view text) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
