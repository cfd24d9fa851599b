/*
 * Sets up the event system first, then the layout system, in one world.
 */
#include "engine/ui/UiRuntime.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"

namespace engine::ui {

void UiRuntime::Install(World& world) {
    EventSystem::Install(world);
    LayoutSystem::Install(world);
}

}  // namespace engine::ui
