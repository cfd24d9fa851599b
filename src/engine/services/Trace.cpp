/*
 * Turns each event into one line of JSON and delivers it to the open trace file and to the
 * attached captures. The static methods share one process-wide state guarded by a mutex; an atomic
 * flag, recomputed whenever the file or the capture list changes, lets Emit return early without
 * taking the lock. Log lines come back in through the sink, which calls Emit, so nothing here logs
 * while it holds the mutex.
 */
#include "engine/services/Trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/FileDescriptor.h"
#include "engine/services/Log.h"
#include "engine/services/OutputFile.h"
#include "engine/services/TraceLogSink.h"

namespace engine {

namespace {

struct TraceState {
    std::mutex mutex;
    int fd = -1;
    std::filesystem::path path;
    Trace::Clock clock;
    std::vector<TraceCapture*> captures;
    std::atomic<bool> active{false};
    TraceLogSink logSink;
    std::once_flag sinkOnce;
};

// Never destroyed, so that a log line from a static destructor cannot reach a dead trace.
TraceState& State() {
    static TraceState* state = new TraceState();
    return *state;
}

// Called with the mutex held.
void UpdateActive(TraceState& state) {
    state.active = state.fd >= 0 || !state.captures.empty();
}

// The log sink is added once, at the first activation, and stays: while inactive it does nothing.
void InstallLogSink(TraceState& state) {
    std::call_once(state.sinkOnce, [&] { Log::AddSink(&state.logSink); });
}

}  // namespace

bool Trace::Open(const std::filesystem::path& path) {
    TraceState& state = State();
    // Closing first means that a failed open leaves no trace file open, not the previous one still
    // running.
    Close();
    if (const std::string blocked = PrepareOutputFile(path); !blocked.empty()) {
        Log::Error("Trace: cannot open '" + path.string() + "': " + blocked);
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // errno is copied before the message is built, since the string work may change it.
        const int error = errno;
        Log::Error("Trace: cannot open '" + path.string() + "': " + std::strerror(error));
        return false;
    }
    InstallLogSink(state);
    {
        std::lock_guard lock(state.mutex);
        state.fd = fd;
        state.path = path;
        UpdateActive(state);
    }
    return true;
}

void Trace::Close() {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fd >= 0) {
        ::close(state.fd);
        state.fd = -1;
        state.path.clear();
    }
    UpdateActive(state);
}

bool Trace::IsOpen() {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.fd >= 0;
}

// Reads the flag without the lock, so the answer is a hint: another thread may open or close the
// trace right after.
bool Trace::IsActive() {
    return State().active.load();
}

void Trace::SetClock(Clock clock) {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    state.clock = std::move(clock);
}

// Copies the clock under the lock but calls it outside, so a clock that uses the trace itself does
// not deadlock. With no clock, or one that throws, the result is (0, 0).
std::pair<double, int64_t> Trace::Now() {
    TraceState& state = State();
    Clock clock;
    {
        std::lock_guard lock(state.mutex);
        clock = state.clock;
    }
    if (!clock) return {0.0, 0};
    try {
        return clock();
    } catch (...) {
        return {0.0, 0};
    }
}

void Trace::Emit(std::string_view ev, Json fields) {
    TraceState& state = State();
    if (!state.active.load()) return;
    std::string failure;
    try {
        // Now takes the same mutex, which is not recursive, so it has to run before the lock
        // below.
        const auto [time, frame] = Now();
        Json line = Json::Object();
        line.Set("t", Json(static_cast<double>(time)));
        line.Set("frame", Json(static_cast<int64_t>(frame)));
        line.Set("ev", Json(ev));
        if (fields.IsObject()) {
            // The argument was taken by value, so its keys and values can be moved out; appending
            // them one by one keeps their order.
            for (auto& [key, value] : fields.members()) {
                if (key == "t" || key == "frame" || key == "ev") continue;
                line.members().emplace_back(std::move(key), std::move(value));
            }
        } else if (!fields.IsNull()) {
            line.Set("value", std::move(fields));
        }
        std::string text = line.Dump();

        std::lock_guard lock(state.mutex);
        if (state.fd >= 0) {
            text += '\n';
            int error = 0;
            // One write per line, so a crash leaves whole lines behind.
            if (!WriteAll(state.fd, text, error)) {
                failure = "Trace: cannot write to '" + state.path.string() + "': " + std::strerror(error) +
                          "; the trace file is closed";
                ::close(state.fd);
                state.fd = -1;
                state.path.clear();
                UpdateActive(state);
            }
            // The captures get the text without the newline that only the file needs.
            text.pop_back();
        }
        if (!state.captures.empty()) {
            // What a reader of the file would get: the line parsed back.
            std::optional<Json> parsed = Json::Parse(text);
            // Add runs with the trace's mutex held, so Detach has to wait for it. Add takes the
            // capture's own mutex second and must not call back into Trace.
            for (TraceCapture* capture : state.captures) capture->Add(text, parsed ? *parsed : line);
        }
    } catch (...) {
        // The trace never throws.
    }
    // Logged only after the lock is gone: the message passes through the log sink into Emit, which
    // locks the mutex again. The failed descriptor was already reset to -1, so this line is not
    // written to it.
    if (!failure.empty()) Log::Error(failure);
}

void Trace::Attach(TraceCapture* capture) {
    TraceState& state = State();
    InstallLogSink(state);
    std::lock_guard lock(state.mutex);
    // Attaching the same capture twice has no effect, so it does not receive a line twice.
    if (std::find(state.captures.begin(), state.captures.end(), capture) == state.captures.end())
        state.captures.push_back(capture);
    UpdateActive(state);
}

void Trace::Detach(TraceCapture* capture) {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.erase(std::remove(state.captures.begin(), state.captures.end(), capture),
                         state.captures.end());
    UpdateActive(state);
}

}  // namespace engine
