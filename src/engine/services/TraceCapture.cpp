/*
 * Keeps each trace line both as text and as parsed JSON, in two lists that grow and are cleared
 * together under one mutex. The constructor attaches the object to the trace and the destructor
 * detaches it. Readers return copies, which stay valid while other threads go on emitting.
 */
#include "engine/services/TraceCapture.h"

#include "engine/services/Trace.h"

namespace engine {

TraceCapture::TraceCapture() {
    Trace::Attach(this);
}

TraceCapture::~TraceCapture() {
    // Waits for the trace's mutex, so no Add is still running when the members are destroyed.
    Trace::Detach(this);
}

void TraceCapture::Add(const std::string& line, Json event) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    events_.push_back(std::move(event));
}

std::vector<Json> TraceCapture::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<Json> TraceCapture::Filter(std::string_view ev) const {
    std::lock_guard lock(mutex_);
    std::vector<Json> out;
    for (const auto& event : events_)
        if (event["ev"].StringRef() == ev) out.push_back(event);
    return out;
}

std::vector<std::string> TraceCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::size_t TraceCapture::size() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

void TraceCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    events_.clear();
}

}  // namespace engine
