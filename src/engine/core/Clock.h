#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The world's notion of time, advanced once at the start of every frame.
class Clock {
  public:
    explicit Clock(bool fixedStep);

    void BeginFrame(double unscaledDelta);

    bool fixedStep() const { return fixedStep_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // With a fixed step this is the unscaled game time, so that tests stay deterministic.
    double realtimeSinceStartup() const;
    int64_t frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  private:
    bool fixedStep_;
    std::chrono::steady_clock::time_point startedAt_;
    double deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0, timeScale_ = 1;
    int64_t frameCount_ = 0;
};

}  // namespace engine
