#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Clock;

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Component* host = nullptr;
    std::string name;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Resumes routines in start order once a frame, and at the end of the frame for end-of-frame waits.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine routine, std::string name);
    void Stop(const RoutineHandle& handle);
    void StopNamed(const Component* host, std::string_view name);
    void StopAll(const Component* host);

    // Finished, stopped, or never started.
    bool IsDone(uint64_t id) const;

    void RunFramePhase();
    void RunEndOfFramePhase();
    const Clock& clock() const { return clock_; }
    size_t activeCount() const { return routines_.size(); }

  private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool IsReady(const RoutineState& state) const;
    void Compact();

    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;  // in start order
    std::unordered_map<uint64_t, RoutineState*> byId_;     // the same, unfinished ones only
    uint64_t nextId_ = 1;
};

}  // namespace engine
