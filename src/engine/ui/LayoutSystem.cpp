/*
 * Hooks layout into the frame: Install registers at most one system per world, and its plan_
 * carries the gathered object lists from one frame to the next.
 */
#include "engine/ui/LayoutSystem.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

LayoutSystem& LayoutSystem::Install(World& world) {
    if (LayoutSystem* existing = world.GetSystem<LayoutSystem>()) return *existing;
    return static_cast<LayoutSystem&>(
        world.AddSystem(std::make_unique<LayoutSystem>(), {FramePhase::Layout}));
}

void LayoutSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Layout) LayoutRebuilder::RebuildAll(plan_);
}

}  // namespace engine::ui
