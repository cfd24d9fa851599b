#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/Json.h"

namespace RiloCore {

// Reads a catalogue document on a thread of its own, so that a large one costs no frame. The
// worker fills the result and then publishes it with a release store of the done flag; the owner
// reads the result only after an acquire load has seen it set. The worker catches everything and
// logs nothing (the log belongs to the main thread), and is joined when the parse goes.
class PortfolioParse {
  public:
    explicit PortfolioParse(std::string text);
    ~PortfolioParse();
    PortfolioParse(const PortfolioParse&) = delete;
    PortfolioParse& operator=(const PortfolioParse&) = delete;

    // Where no thread can be started, the text is parsed at once, here.
    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Once done: the document when its root is an object; nothing otherwise, with the reason in
    // Error() unless the text was the literal null, which is no document but no fault either.
    std::optional<engine::Json> TakeDocument();
    bool WasNull() const { return _isNull; }
    const std::string& Error() const { return _error; }

  private:
    void Run() noexcept;
    void Fail(const char* why) noexcept;

    std::string _text;
    std::optional<engine::Json> _document;
    std::string _error;
    bool _isNull = false;
    std::atomic<bool> _done{false};
    std::thread _worker;
};

}  // namespace RiloCore
