/*
 * Stores a clip's keys and works out the value of a channel at a given time. The builder methods
 * turn keys into sorted timelines that know their target only by name. BindTo then replaces names
 * with rig indices, and has to run before Sample, which reads the setup pose by index. Numbers and
 * sprites live in separate key lists, because numbers blend and sprites switch.
 */
#include "engine/anim/SkeletonClip.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

using Property = SkeletonChannel::Property;

// Frame times summed in double land a hair short of exact key times; this much short counts as there.
constexpr double kTimeTolerance = 1e-6;

// The sort is stable, so keys at the same time keep the order they were given in. The last of them
// wins from that time on, which allows a sudden jump.
template <class T>
std::vector<SkeletonKey<T>> SortedByTime(std::vector<SkeletonKey<T>> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

// Needs at least one key, sorted by time. The earlier key of a pair sets the curve. With 120 at
// 0.5 (Smooth) and 0 at 1, time 0.625 gives t = 0.25, smoothed to 0.15625, so the result is
// 101.25.
Vector3 SampleNumbers(const std::vector<SkeletonKey<Vector3>>& keys, double time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const SkeletonKey<Vector3>& a = keys[i - 1];
        const SkeletonKey<Vector3>& b = keys[i];
        // Moves past each key already reached. Of two keys at the same time both are passed, so
        // the division below does not get a zero span.
        if (time + kTimeTolerance >= b.time) continue;
        if (a.curve == KeyCurve::Stepped) return a.value;
        float t = static_cast<float>((time - a.time) / (b.time - a.time));
        if (a.curve == KeyCurve::Smooth) t = t * t * (3 - 2 * t);
        return Vector3::Lerp(a.value, b.value, t);
    }
    return keys.back().value;
}

// Shows the last key reached, or the first key before its time. The key's curve plays no part, as
// sprites cannot blend.
SkeletonClip::SpriteRef SampleSprites(const std::vector<SkeletonKey<SkeletonClip::SpriteRef>>& keys,
                                      double time) {
    SkeletonClip::SpriteRef shown = keys.front().value;
    for (const auto& key : keys) {
        if (key.time > time + kTimeTolerance) break;
        shown = key.value;
    }
    return shown;
}

// Brings float and 2D keys into the one form SampleNumbers takes. The z value is the neutral one
// for the channel: 0 for offsets that are added, 1 for scale factors that are multiplied. Float
// keys fill only x and ignore z.
template <class T>
std::vector<SkeletonKey<Vector3>> AsVectors(const std::vector<SkeletonKey<T>>& keys, float z) {
    std::vector<SkeletonKey<Vector3>> out;
    out.reserve(keys.size());
    for (const auto& key : keys) {
        if constexpr (std::is_same_v<T, float>) {
            out.push_back({key.time, {key.value, 0, 0}, key.curve});
        } else {
            out.push_back({key.time, {key.value.x, key.value.y, z}, key.curve});
        }
    }
    return out;
}

}  // namespace

SkeletonChannelValue SkeletonClip::Timeline::Sample(double time, const SkeletonPose& setup) const {
    // Starting from the setup value fills in the channel and leaves the rest pose as the answer
    // when there are no keys.
    SkeletonChannelValue out = setup.Get(channel);
    if (channel.property == Property::Sprite) {
        if (!sprites.empty()) out.sprite = SampleSprites(sprites, time);
        return out;
    }
    if (numbers.empty()) return out;
    const Vector3 key = SampleNumbers(numbers, time);
    switch (channel.property) {
        case Property::Position:
        case Property::Rotation:
            // Offsets add to the setup: a bone resting at x 10 with a key of 5 lands at 15.
            out.value += key;
            break;
        case Property::Scale:
            // Factors multiply per axis: a setup scale of 2 with a key of 1.5 gives 3.
            out.value = {out.value.x * key.x, out.value.y * key.y, out.value.z * key.z};
            break;
        case Property::Alpha:
            out.value = key;
            break;
        case Property::Sprite:
            break;
    }
    return out;
}

SkeletonClip::SkeletonClip(std::string name, float length)
    : name_(std::move(name)), length_(std::max(length, 0.f)) {}

SkeletonClip& SkeletonClip::Move(std::string bone, const std::vector<SkeletonKey<Vector2>>& offsets) {
    return AddNumbers(std::move(bone), Property::Position, AsVectors(offsets, 0));
}

SkeletonClip& SkeletonClip::Rotate(std::string bone, const std::vector<SkeletonKey<float>>& degrees) {
    return AddNumbers(std::move(bone), Property::Rotation, AsVectors(degrees, 0));
}

SkeletonClip& SkeletonClip::Scale(std::string bone, const std::vector<SkeletonKey<Vector2>>& factors) {
    return AddNumbers(std::move(bone), Property::Scale, AsVectors(factors, 1));
}

SkeletonClip& SkeletonClip::Alpha(std::string slot, const std::vector<SkeletonKey<float>>& alphas) {
    return AddNumbers(std::move(slot), Property::Alpha, AsVectors(alphas, 0));
}

SkeletonClip& SkeletonClip::AddNumbers(std::string target, Property property,
                                       std::vector<SkeletonKey<Vector3>> keys) {
    // An empty list makes no timeline, which keeps the samplers free to read the first key.
    if (keys.empty()) return *this;
    // The index stays -1 until BindTo finds the target.
    timelines_.push_back({std::move(target), {property, -1}, SortedByTime(std::move(keys)), {}});
    return *this;
}

SkeletonClip& SkeletonClip::Sprites(std::string slot, std::vector<SkeletonKey<SpriteRef>> sprites) {
    if (sprites.empty()) return *this;
    timelines_.push_back({std::move(slot), {Property::Sprite, -1}, {}, SortedByTime(std::move(sprites))});
    return *this;
}

SkeletonClip& SkeletonClip::Event(float time, std::string name) {
    // Events are not sorted. A track reports those reached in one advance in the order they were
    // added here.
    events_.push_back({time, std::move(name)});
    return *this;
}

void SkeletonClip::BindTo(const SkeletonData& rig) {
    // Timelines that stay have an index of zero or more, which the pose uses without a check. The
    // name is kept too, so binding again looks the index up afresh, though dropped timelines do
    // not come back.
    std::erase_if(timelines_, [&](Timeline& timeline) {
        const bool onSlot = timeline.channel.onSlot();
        timeline.channel.index = onSlot ? rig.FindSlot(timeline.target) : rig.FindBone(timeline.target);
        if (timeline.channel.index >= 0) return false;
        Log::Error("Skeleton clip [" + name_ + "]: the rig has no " + (onSlot ? "slot" : "bone") + " [" +
                   timeline.target + "]");
        return true;
    });
}

// Both property and index must match. A track asks this to tell which channels of the previous
// animation the new clip takes over and which must fade out.
bool SkeletonClip::Drives(SkeletonChannel channel) const {
    return std::any_of(timelines_.begin(), timelines_.end(),
                       [channel](const Timeline& timeline) { return timeline.channel == channel; });
}

}  // namespace engine
