#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace farmtest {

// A headless world with the fixed 1/60 s step, capturing the log and the trace.
class TestWorld {
  public:
    explicit TestWorld(engine::WorldOptions options = {});

    engine::World& world() { return *world_; }
    void Step(int frames = 1);
    // Steps whole frames until at least this much game time has passed.
    void Advance(double seconds);
    // Loads a registered scene at once and steps until it is there.
    void LoadScene(const std::string& name);
    // Steps frames, a millisecond of wall time apart, until done holds or the wall time limit has
    // passed (for work that finishes outside the world, such as a web request); returns done().
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

    engine::LogCapture& logs() { return *logs_; }
    engine::TraceCapture& trace() { return *trace_; }

  private:
    std::unique_ptr<engine::LogCapture> logs_;
    std::unique_ptr<engine::TraceCapture> trace_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace farmtest
