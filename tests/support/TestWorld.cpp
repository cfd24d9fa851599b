/*
 * Drives an engine world frame by frame; the other stepping methods all go through Step. The
 * captures are created before the world and destroyed after it, by the order of the members.
 */
#include "TestWorld.h"

#include <cmath>
#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace farmtest {

TestWorld::TestWorld(engine::WorldOptions options)
    : logs_(std::make_unique<engine::LogCapture>()),
      trace_(std::make_unique<engine::TraceCapture>()),
      world_(std::make_unique<engine::World>(options)) {}

void TestWorld::Step(int frames) {
    world_->StepFixed(frames);
}

void TestWorld::Advance(double seconds) {
    // The small allowance absorbs rounding in the summed frame times; without it one second could
    // take 61 frames instead of 60.
    const double end = engine::Time::time() + seconds - 1e-9;
    while (engine::Time::time() < end) Step();
}

void TestWorld::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step();
}

bool TestWorld::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace farmtest
