#pragma once

#include <functional>

namespace engine {

// Keeps a frame loop at its target rate when vsync does not (a driver that ignores it, a faster
// display, the offscreen driver).
class FrameLimiter {
  public:
    using Clock = std::function<double()>;      // seconds, steadily increasing
    using Sleep = std::function<void(double)>;  // seconds

    static constexpr int kDefaultFramesPerSecond = 60;

    // The steady clock and a real sleep.
    FrameLimiter();
    FrameLimiter(Clock clock, Sleep sleep);

    // Call once a frame: sleeps until a frame's time has passed since the previous frame's deadline.
    // A frame that ran over by more than a whole frame starts the count afresh, so one slow frame is
    // not followed by a burst of fast ones. Rates of 0 or less mean the default.
    void Wait(int framesPerSecond);

  private:
    Clock clock_;
    Sleep sleep_;
    bool started_ = false;
    double deadline_ = 0;
};

}  // namespace engine
