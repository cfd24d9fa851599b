/*
 * Advances scaled and unscaled time side by side, one BeginFrame per frame, and lets the static
 * Time functions read the current world's clock. Between two BeginFrame calls the frame values
 * stay constant, so callers within one frame agree on them.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Clock::Clock(bool fixedStep) : fixedStep_(fixedStep), startedAt_(std::chrono::steady_clock::now()) {}

void Clock::BeginFrame(double unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    // At a time scale of 0.5, a frame of 0.02 s adds 0.01 to time_ and 0.02 to unscaledTime_; at 0
    // game time stands still while unscaled time runs on.
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
}

double Clock::realtimeSinceStartup() const {
    if (fixedStep_) return unscaledTime_;
    // Read live from a monotonic clock, so unlike the other values it moves on within a frame.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

double Time::deltaTime() {
    return World::current().clock().deltaTime();
}
double Time::unscaledDeltaTime() {
    return World::current().clock().unscaledDeltaTime();
}
double Time::time() {
    return World::current().clock().time();
}
double Time::unscaledTime() {
    return World::current().clock().unscaledTime();
}
double Time::realtimeSinceStartup() {
    return World::current().clock().realtimeSinceStartup();
}
int64_t Time::frameCount() {
    return World::current().clock().frameCount();
}
double Time::timeScale() {
    return World::current().clock().timeScale();
}
void Time::SetTimeScale(double scale) {
    World::current().clock().SetTimeScale(scale);
}

}  // namespace engine
