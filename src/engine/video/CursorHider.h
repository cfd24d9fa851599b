#pragma once

namespace engine {

// In full screen the mouse cursor goes after a few seconds without moving: small children tap, and a
// still arrow in the middle of the picture is in the way. In a window it always shows.
class CursorHider {
  public:
    static constexpr double kHideAfterSeconds = 3;

    void Moved(double now) { lastMove_ = now; }
    bool Shown(bool fullScreen, double now) {
        if (!started_) {
            started_ = true;
            lastMove_ = now;
        }
        return !fullScreen || now - lastMove_ < kHideAfterSeconds;
    }

  private:
    bool started_ = false;
    double lastMove_ = 0;
};

}  // namespace engine
