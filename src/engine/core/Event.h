/*
 * Stores listeners under increasing tokens and calls them in the order they were added. Add
 * returns the token that Remove needs, since std::function objects can't be compared with each
 * other.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Listeners added or removed while it is raised take effect next time.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    Token Add(Listener listener) {
        // Tokens start at 1, so a caller can keep 0 to mean "not subscribed".
        listeners_.emplace_back(++lastToken_, std::move(listener));
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // The copy keeps the loop valid and the running listener alive if a callback adds, removes
        // or clears listeners.
        const auto snapshot = listeners_;
        for (const auto& [token, listener] : snapshot) {
            // Calling an empty std::function would throw.
            if (listener) listener(args...);
        }
    }

  private:
    std::vector<std::pair<Token, Listener>> listeners_;
    Token lastToken_ = 0;
};

}  // namespace engine
