#pragma once

#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

// What a tween drives: a part of its target's transform, or (for value tweens) its callback.
enum class TweenProperty {
    Position,       // world position
    LocalPosition,  // also "move by", which adds an amount to where the tween begins
    LocalX,
    LocalY,
    LocalScale,
    LocalRotation,  // z, in degrees
    Value,
};

// Not for Value, which has no transform part.
TweenValue ReadProperty(TweenProperty property, const Transform& transform);
void WriteProperty(TweenProperty property, Transform& transform, const TweenValue& value);

}  // namespace engine
