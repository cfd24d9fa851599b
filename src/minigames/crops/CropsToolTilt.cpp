/*
 * Turns a tool's picture in two frame steps and returns once the turn has started, so a caller
 * that needs it finished waits TOOL_TILT_DURATION itself.
 */
#include "minigames/crops/CropsToolTilt.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Crops {

engine::Routine TiltTool(engine::Ref<engine::GameObject> picture, float angle, std::function<void()> first) {
    co_await engine::NextFrame();
    if (first) first();
    if (picture) engine::Tween::Stop(picture.get());
    co_await engine::NextFrame();
    if (picture) engine::Tween::RotateZ(picture.get(), angle, TOOL_TILT_DURATION);
}

}  // namespace Crops
