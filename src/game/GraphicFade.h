#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

namespace Farm {

// Fades the object's canvas group, or, without one, its graphic, to alpha. An object with neither
// (or none at all) is logged and starts nothing.
engine::TweenHandle FadeAlpha(engine::GameObject* object, float alpha, double duration);

}  // namespace Farm
