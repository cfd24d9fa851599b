#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Crops {

inline constexpr double TOOL_TILT_DURATION = 0.3;

// How a carried tool tips its picture to work and back: a frame later it runs `first` (if any) and
// stops what moves the picture, and a frame after that starts turning it to the angle over
// TOOL_TILT_DURATION. Awaited from the tool's own routine, so it ends with the tool.
engine::Routine TiltTool(engine::Ref<engine::GameObject> picture, float angle,
                         std::function<void()> first = {});

}  // namespace Crops
