#pragma once

#include "engine/core/System.h"

namespace engine {
class VideoBackend;
}

namespace app {

// Draws the UI into the video backend in the frame's render phase, in frames that ask for it:
// every frame in a window, only the screenshot frames offscreen.
// Pictures a scene showed are let go once the scene has unloaded.
class DrawSystem : public engine::System {
  public:
    explicit DrawSystem(engine::VideoBackend& video);
    void DrawThisFrame() { drawThisFrame_ = true; }
    bool drewThisFrame() const { return drew_; }
    void RunPhase(engine::FramePhase phase) override;

  private:
    engine::VideoBackend& video_;
    bool drawThisFrame_ = false;
    bool drew_ = false;
};

}  // namespace app
