#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

// One animatable property of a rig: a bone's position, rotation or scale, or a slot's sprite or alpha.
struct SkeletonChannel {
    enum class Property { Position, Rotation, Scale, Sprite, Alpha };

    Property property = Property::Position;
    int index = -1;  // of the bone, or of the slot for Sprite and Alpha

    bool onSlot() const { return property == Property::Sprite || property == Property::Alpha; }
    bool operator==(const SkeletonChannel&) const = default;
};

// A channel's value. Rotation (degrees) and alpha keep theirs in value.x; Sprite in sprite.
struct SkeletonChannelValue {
    SkeletonChannel channel;
    Vector3 value;
    std::shared_ptr<const Sprite> sprite;
};

}  // namespace engine
