#include "TestWorld.h"

#include <cmath>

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
    const double end = engine::Time::time() + seconds - 1e-9;
    while (engine::Time::time() < end) Step();
}

void TestWorld::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step();
}

}  // namespace farmtest
