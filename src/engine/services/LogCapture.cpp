/*
 * Keeps a copy of the lines logged by any thread between construction and destruction, and answers
 * questions about them. The constructor registers the object with Log, which then calls Write for
 * each line; Write and the queries share the capture's own mutex, so a test can read while other
 * threads still log.
 */
#include "engine/services/LogCapture.h"

#include "engine/services/Log.h"

namespace engine {

LogCapture::LogCapture(bool echoToConsole) : muted_(!echoToConsole) {
    if (muted_) Log::MuteConsole(true);
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    // Removal comes first: it waits for a Write in progress on another thread, so no line arrives
    // while the members are being destroyed.
    Log::RemoveSink(this);
    if (muted_) Log::MuteConsole(false);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // The text is copied because the view need not outlive the call.
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view substring) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(substring) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view substring) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(substring) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& line : lines_)
        if (line.level == level) ++n;
    return n;
}

std::size_t LogCapture::Count() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
