#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Screen.h"
#include "engine/core/System.h"

namespace engine {

struct WorldOptions {
    bool fixedStep = true;
    uint64_t seed = 0;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

// One running game: scenes, objects, time, routines and the systems of the frame. The newest world is
// the current one, which the static facades (Time, Random, SceneManager, ...) speak to.
class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();  // a fatal error when there is no world: check exists() first
    static bool exists();

    // One frame, in the documented order: input, first-frame steps and updates, routines, tweens,
    // late updates, triggers, layout, render, end-of-frame routines, destroys, scene loads, frame end.
    void Step(double unscaledDelta);
    void StepFixed(int frames = 1);

    Clock& clock() { return clock_; }
    RandomSource& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    SceneSystem& scenes() { return scenes_; }
    ResourceRegistry& resources() { return resources_; }
    ScreenState& screen() { return screen_; }

    System& AddSystem(std::unique_ptr<System> system, std::initializer_list<FramePhase> phases);
    template <class T>
    T* GetSystem() const {
        for (const auto& entry : systems_) {
            if (auto* match = dynamic_cast<T*>(entry.system.get())) return match;
        }
        return nullptr;
    }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendLowMemory();

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Who decides over the desktop's requests to leave (see Application::AskToLeave).
    std::function<bool(LeaveRequest)>& leaveGuard() { return leaveGuard_; }

  private:
    void RunSystems(FramePhase phase);

    World* previous_;
    Clock clock_;
    RandomSource random_;
    RoutineScheduler routines_;
    Lifecycle lifecycle_;
    SceneSystem scenes_;
    ResourceRegistry resources_;
    ScreenState screen_;
    struct SystemEntry {
        std::unique_ptr<System> system;
        std::vector<FramePhase> phases;
    };
    std::vector<SystemEntry> systems_;
    bool quitRequested_ = false;
    std::function<bool(LeaveRequest)> leaveGuard_;
};

}  // namespace engine
