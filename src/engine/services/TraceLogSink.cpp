/*
 * Forwards log lines to the trace as events, testing for an active trace first so that an idle one
 * builds no JSON.
 */
#include "engine/services/TraceLogSink.h"

#include "engine/services/Trace.h"

namespace engine {

void TraceLogSink::Write(LogLevel level, std::string_view text) {
    if (!Trace::IsActive()) return;
    Trace::Emit("log", Json::Object().Set("level", LogLevelName(level)).Set("text", text));
}

}  // namespace engine
