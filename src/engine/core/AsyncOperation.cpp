/*
 * Reports a scene operation's progress from the world's frame count and announces its completion.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/World.h"

namespace engine {

float AsyncOperation::progress() const {
    if (done_) return 1.f;
    return World::current().clock().frameCount() >= readyFrame_ ? 0.9f : 0.f;
}

void AsyncOperation::MarkDone() {
    // Set before the event, so listeners already see isDone() and a progress of 1.
    done_ = true;
    completed.Invoke(this);
}

}  // namespace engine
