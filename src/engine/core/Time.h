#pragma once

#include <cstdint>

namespace engine {

// Frame time of the current world. Game time is kept in double so that waits end on exact frames.
class Time {
  public:
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static double timeScale();
    static void SetTimeScale(double scale);
    static constexpr double kFixedStep = 1.0 / 60.0;
};

}  // namespace engine
