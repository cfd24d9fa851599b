/*
 * Gives bones and slots one common way to be read, written and blended, by channel. Get and Set
 * mirror each other, so a value read from one pose can be written to another of the same rig.
 */
#include "engine/anim/SkeletonPose.h"

namespace engine {

using Property = SkeletonChannel::Property;

// The index must already be bound to this rig, as it is not checked. Fields the property does not
// use stay zero or null.
SkeletonChannelValue SkeletonPose::Get(SkeletonChannel channel) const {
    SkeletonChannelValue out{channel, {}, nullptr};
    switch (channel.property) {
        case Property::Position:
            out.value = bones[channel.index].position;
            break;
        case Property::Rotation:
            out.value.x = bones[channel.index].rotation;
            break;
        case Property::Scale:
            out.value = bones[channel.index].scale;
            break;
        case Property::Sprite:
            out.sprite = slots[channel.index].sprite;
            break;
        case Property::Alpha:
            out.value.x = slots[channel.index].alpha;
            break;
    }
    return out;
}

void SkeletonPose::Set(const SkeletonChannelValue& value) {
    const int i = value.channel.index;
    switch (value.channel.property) {
        case Property::Position:
            bones[i].position = value.value;
            break;
        case Property::Rotation:
            bones[i].rotation = value.value.x;
            break;
        case Property::Scale:
            bones[i].scale = value.value;
            break;
        case Property::Sprite:
            slots[i].sprite = value.sprite;
            break;
        case Property::Alpha:
            slots[i].alpha = value.value.x;
            break;
    }
}

SkeletonChannelValue Mix(const SkeletonChannelValue& a, const SkeletonChannelValue& b, float t) {
    return {b.channel, Vector3::Lerp(a.value, b.value, t), t < 0.5f ? a.sprite : b.sprite};
}

}  // namespace engine
