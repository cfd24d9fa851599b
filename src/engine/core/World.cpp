/*
 * Builds one world, makes it the current one and drives its frames. Worlds nest: each remembers
 * the one before it and hands the role back when destroyed, so they must go in the reverse order
 * of their creation. Step sets the order of a frame, with added systems slotted between the
 * lifecycle and routine phases.
 */
#include "engine/core/World.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace engine {

namespace {
World* gCurrent = nullptr;

void PointTraceAt(World* world) {
    if (!world) {
        Trace::SetClock({});
        return;
    }
    // The clock function holds a bare pointer to the world, so the destructor has to point the
    // trace elsewhere.
    Trace::SetClock([world] { return std::pair{world->clock().time(), world->clock().frameCount()}; });
}
}  // namespace

World::World(WorldOptions options)
    : previous_(gCurrent),
      clock_(options.fixedStep),
      random_(options.seed),
      routines_(clock_),
      lifecycle_(routines_),
      scenes_(lifecycle_) {
    // The scenes need the lifecycle when they are built, so the link back can only be made here.
    lifecycle_.SetScenes(&scenes_);
    screen_.width = options.screenWidth;
    screen_.height = options.screenHeight;
    gCurrent = this;
    PointTraceAt(this);
}

World::~World() {
    // Components may still need systems (audio, tweens) in their destroy steps: scenes go first.
    scenes_.UnloadEverything();
    while (!systems_.empty()) systems_.pop_back();
    // Only now does the role pass on: destroy steps that ran above still found this world through
    // current().
    gCurrent = previous_;
    PointTraceAt(previous_);
}

World& World::current() {
    // A call with no world is a fault in the caller; going on would only crash later, less clearly.
    if (!gCurrent) {
        std::fputs("fatal: World::current() called while there is no world (check World::exists() first)\n",
                   stderr);
        std::abort();
    }
    return *gCurrent;
}

bool World::exists() {
    return gCurrent != nullptr;
}

System& World::AddSystem(std::unique_ptr<System> system, std::initializer_list<FramePhase> phases) {
    systems_.push_back({std::move(system), phases});
    return *systems_.back().system;
}

void World::RunSystems(FramePhase phase) {
    // Systems run in the order they were added. Indexing keeps the loop valid if a system adds
    // another while running; the newcomer is then reached in this same pass.
    for (size_t i = 0; i < systems_.size(); ++i) {
        for (FramePhase p : systems_[i].phases) {
            if (p == phase) systems_[i].system->RunPhase(phase);
        }
    }
}

void World::Step(double unscaledDelta) {
    clock_.BeginFrame(unscaledDelta);
    // Read after BeginFrame, so starts and scene loads both get the new frame's number.
    const int64_t frame = clock_.frameCount();
    RunSystems(FramePhase::Input);
    lifecycle_.RunStarts(frame);
    lifecycle_.RunUpdate();
    routines_.RunFramePhase();
    RunSystems(FramePhase::Tweens);
    lifecycle_.RunLateUpdate();
    RunSystems(FramePhase::Triggers);
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Render);
    routines_.RunEndOfFramePhase();
    lifecycle_.ProcessDestroys(clock_.time());
    scenes_.ProcessPending(frame);
    // Copies that destroy themselves while a new scene wakes up go now, before they ever start.
    lifecycle_.ProcessDestroys(clock_.time());
    RunSystems(FramePhase::FrameEnd);
}

void World::StepFixed(int frames) {
    for (int i = 0; i < frames; ++i) Step(Time::kFixedStep);
}

void World::SendApplicationPause(bool paused) {
    lifecycle_.SendApplicationPause(paused);
}
void World::SendApplicationFocus(bool focused) {
    lifecycle_.SendApplicationFocus(focused);
}
void World::SendLowMemory() {
    lifecycle_.SendLowMemory();
    Application::lowMemory().Invoke();
}

ResourceRegistry& Resources::registry() {
    // Each world owns its registry, so this follows the current world and aborts when there is
    // none.
    return World::current().resources();
}

}  // namespace engine
