#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/services/Json.h"

namespace engine {

class TraceCapture;

// The trace: one JSON object per line, for each thing a player would see or hear.
// Every line is {"t":<game seconds, a number>,"frame":<integer>,"ev":<name>, ...fields}, members in
// that order, written and flushed whole. While the trace is active (a file open or a TraceCapture
// alive) every log line is emitted too, as
// {"t":..,"frame":..,"ev":"log","level":"info"|"warning"|"error","text":...}.
// Thread-safe; never throws.
class Trace {
  public:
    using Clock = std::function<std::pair<double, int64_t>()>;  // (game time in s, frame)

    // Opens (truncates) the trace file, closing any previous one. On failure: false, error logged.
    static bool Open(const std::filesystem::path& path);
    static void Close();
    static bool IsOpen();
    // True while a file is open or a TraceCapture is alive: callers may skip building fields.
    static bool IsActive();

    // fields: an object whose members follow "t", "frame", "ev" (members named t, frame or ev are
    // dropped); null means none; any other value becomes the member "value".
    static void Emit(std::string_view ev, Json fields = Json::Object());

    // The runtime sets this; default: (0, 0). An empty function restores the default.
    static void SetClock(Clock clock);
    // The current (time, frame) from the clock.
    static std::pair<double, int64_t> Now();

  private:
    friend class TraceCapture;
    static void Attach(TraceCapture* capture);
    static void Detach(TraceCapture* capture);
};

}  // namespace engine

#include "engine/services/TraceCapture.h"
