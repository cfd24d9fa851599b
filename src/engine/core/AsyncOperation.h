#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace engine {

// Progress of an asynchronous scene load or unload. It completes at the end of a later frame.
class AsyncOperation {
  public:
    explicit AsyncOperation(int64_t readyFrame) : readyFrame_(readyFrame) {}

    bool isDone() const { return done_; }
    // 0 when requested, 0.9 once the scene is ready and waits for activation, 1 when done.
    float progress() const;
    // While false, a ready load waits at 0.9 and does not replace the current scene.
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

    int64_t readyFrame() const { return readyFrame_; }
    void MarkDone();

  private:
    int64_t readyFrame_;
    bool done_ = false;
};

}  // namespace engine
