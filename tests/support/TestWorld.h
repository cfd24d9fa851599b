#pragma once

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

    engine::LogCapture& logs() { return *logs_; }
    engine::TraceCapture& trace() { return *trace_; }

  private:
    std::unique_ptr<engine::LogCapture> logs_;
    std::unique_ptr<engine::TraceCapture> trace_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace farmtest
