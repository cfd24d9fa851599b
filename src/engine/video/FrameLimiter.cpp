/*
 * Paces a loop with a running deadline: Wait sleeps up to the deadline the call before left.
 */
#include "engine/video/FrameLimiter.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine {

FrameLimiter::FrameLimiter()
    : FrameLimiter(
          [] {
              using namespace std::chrono;
              return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FrameLimiter::FrameLimiter(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

void FrameLimiter::Wait(int framesPerSecond) {
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond);
    const double now = clock_();
    if (!started_ || now - deadline_ > period) {
        deadline_ = now;
        started_ = true;
    } else if (now < deadline_) {
        sleep_(deadline_ - now);
    }
    // Moved on from the old deadline, not from now, so a call late by less than a period shortens
    // the next sleep and the rate holds.
    deadline_ += period;
}

}  // namespace engine
