#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Json.h"

namespace engine {

// Collects every trace line emitted while alive, as parsed JSON objects (exactly what the trace
// file would hold), with or without an open trace file. While a capture is alive the trace is
// active, so log lines are captured as "log" events too.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<Json> events() const;                     // a copy, in order
    std::vector<Json> Filter(std::string_view ev) const;  // those whose "ev" is ev
    std::vector<std::string> lines() const;               // the raw text lines, without '\n'
    std::size_t size() const;
    void Clear();

    // Called by Trace.
    void Add(const std::string& line, Json event);

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<Json> events_;
};

}  // namespace engine
