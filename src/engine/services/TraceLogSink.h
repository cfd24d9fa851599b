#pragma once

#include <string_view>

#include "engine/services/LogSink.h"

namespace engine {

// Emits every log line as a trace event {"ev":"log","level":...,"text":...}. Installed by Trace
// itself the first time a trace becomes active; it does nothing while the trace is inactive.
class TraceLogSink : public LogSink {
  public:
    void Write(LogLevel level, std::string_view text) override;
};

}  // namespace engine
