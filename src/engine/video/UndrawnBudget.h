#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Textures a cache keeps after they were last drawn, in case they come back (a hint that blinks, a
// scene slid back): only as many as fit a budget of bytes, the most recently drawn first.
class UndrawnBudget {
  public:
    explicit UndrawnBudget(std::size_t bytes) : budget_(bytes) {}

    // One texture not drawn this frame: when it was last drawn, and its size.
    void Add(long& lastUsed, std::size_t bytes) {
        waiting_.push_back({&lastUsed, bytes});
        total_ += bytes;
    }

    // Sets the last use of those beyond the budget to `expired`, and starts over.
    void Expire(long expired) {
        if (total_ > budget_) {
            std::sort(waiting_.begin(), waiting_.end(),
                      [](const Waiting& a, const Waiting& b) { return *a.lastUsed > *b.lastUsed; });
            std::size_t kept = 0;
            for (const Waiting& texture : waiting_) {
                kept += texture.bytes;
                if (kept > budget_) *texture.lastUsed = expired;
            }
        }
        waiting_.clear();
        total_ = 0;
    }

  private:
    struct Waiting {
        long* lastUsed;
        std::size_t bytes;
    };

    std::size_t budget_;
    std::vector<Waiting> waiting_;
    std::size_t total_ = 0;
};

}  // namespace engine
