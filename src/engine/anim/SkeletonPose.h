#pragma once

#include <memory>
#include <vector>

#include "engine/anim/SkeletonChannel.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;

struct BonePose {
    Vector3 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vector3 scale = Vector3::one();
};

struct SlotPose {
    std::shared_ptr<const Sprite> sprite;  // null hides the slot
    float alpha = 1;
};

// Every bone's and slot's state at one moment, in the local space of its parent bone.
struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    SkeletonChannelValue Get(SkeletonChannel channel) const;
    void Set(const SkeletonChannelValue& value);
};

// From a toward b by t in [0, 1]; a sprite switches halfway.
SkeletonChannelValue Mix(const SkeletonChannelValue& a, const SkeletonChannelValue& b, float t);

}  // namespace engine
