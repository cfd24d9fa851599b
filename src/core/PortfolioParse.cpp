/*
 * Parses one text as JSON on a worker thread, or within the constructor if no thread can start.
 * Run sorts the outcome into a document, a null flag or an error text and then sets the done flag,
 * which the owner polls before taking the result.
 */
#include "core/PortfolioParse.h"

#include <exception>
#include <system_error>

namespace RiloCore {

PortfolioParse::PortfolioParse(std::string text) : _text(std::move(text)) {
    try {
        _worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        Run();
    }
}

PortfolioParse::~PortfolioParse() {
    // Run uses this object's members, so they must outlive it. After the fallback there is no
    // thread to join.
    if (_worker.joinable()) _worker.join();
}

void PortfolioParse::Run() noexcept {
    try {
        std::string why;
        auto parsed = engine::Json::Parse(_text, &why);
        if (!parsed) {
            _error = why;
        } else if (parsed->IsObject()) {
            _document = std::move(*parsed);
        } else if (parsed->IsNull()) {
            _isNull = true;
        } else {
            _error = std::string("the document's root is ") + parsed->KindName() + ", not an object";
        }
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("unknown failure");
    }
    // Swapping with an empty string gives the text's memory back now, where clear() may keep the
    // capacity.
    std::string().swap(_text);
    _done.store(true, std::memory_order_release);
}

void PortfolioParse::Fail(const char* why) noexcept {
    _document.reset();
    try {
        _error = why;
    } catch (...) {
        // Not even the reason fits: the owner still sees a failure, without its text.
    }
}

std::optional<engine::Json> PortfolioParse::TakeDocument() {
    if (!IsDone()) return std::nullopt;
    // Take it once: a moved-from optional still holds a value, so a second call would return a
    // moved-from document.
    return std::move(_document);
}

}  // namespace RiloCore
