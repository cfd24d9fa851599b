#pragma once

#include "engine/core/Math.h"

namespace Farm {

// One step of a scale sequence: the x and y scale to reach and how long it takes.
struct ScaleTween {
    engine::Vector2 scale{1, 1};
    float duration = 0;
};

}  // namespace Farm
