#pragma once

namespace engine {

// The phases of a frame that belong to systems outside the object model, in frame order.
enum class FramePhase { Input, Tweens, Triggers, Layout, Render, FrameEnd };

// A part of the runtime that does work in one or more phases of every frame.
class System {
  public:
    virtual ~System() = default;
    virtual void RunPhase(FramePhase phase) = 0;
};

}  // namespace engine
