/*
 * Builds the keyframed tracks of an animation state and reads their values at a given time. The
 * track methods pass their keys through SortedByTime and return the state for chaining; numbers
 * end up in curves_, sprites in spriteTracks_. Both Sample methods rely on keys in time order, and
 * neither looks at length_ or loop_, so wrapping the time is up to the caller.
 */
#include "engine/anim/AnimationState.h"

#include <utility>

namespace engine {

namespace {
// A frame that lands a hair before a key, after summing frame times, counts as reaching it.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Vector3 AnimationState::CurveTrack::Sample(double time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<Vector3>& a = keys[i - 1];
        const Keyframe<Vector3>& b = keys[i];
        // The first key not before the time ends the segment. With keys at 0, 0.3 and 0.6 holding
        // 0, 80 and 0, time 0.45 passes 0.3, stops at 0.6 and gives t = 0.5, so 40.
        if (time > b.time) continue;
        const double span = b.time - a.time;
        const float t = span <= 0 ? 1.f : static_cast<float>((time - a.time) / span);
        return Vector3::Lerp(a.value, b.value, t);
    }
    return keys.back().value;
}

AnimationState::SpriteRef AnimationState::SpriteTrack::Sample(double time) const {
    if (keys.empty()) return nullptr;
    // The first sprite also shows before its own key is reached; after that the last key reached
    // wins.
    SpriteRef shown = keys.front().value;
    for (const auto& key : keys) {
        if (key.time > time + kTimeTolerance) break;
        shown = key.value;
    }
    return shown;
}

// A negative length becomes 0. The length is not derived from the tracks, and adding keys does not
// extend it.
AnimationState::AnimationState(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), loop_(loop) {}

AnimationState& AnimationState::Position(std::string path, std::vector<Keyframe<Vector3>> keys) {
    curves_.push_back({std::move(path), AnimatedProperty::Position, SortedByTime(std::move(keys))});
    return *this;
}

AnimationState& AnimationState::Scale(std::string path, std::vector<Keyframe<Vector3>> keys) {
    curves_.push_back({std::move(path), AnimatedProperty::Scale, SortedByTime(std::move(keys))});
    return *this;
}

AnimationState& AnimationState::Rotation(std::string path, const std::vector<Keyframe<float>>& keys) {
    return AddScalar(std::move(path), AnimatedProperty::Rotation, keys);
}

AnimationState& AnimationState::Alpha(std::string path, const std::vector<Keyframe<float>>& keys) {
    return AddScalar(std::move(path), AnimatedProperty::Alpha, keys);
}

AnimationState& AnimationState::AddScalar(std::string path, AnimatedProperty property,
                                          const std::vector<Keyframe<float>>& keys) {
    std::vector<Keyframe<Vector3>> asVectors;
    for (const auto& key : keys) asVectors.push_back({key.time, {key.value, 0, 0}});
    curves_.push_back({std::move(path), property, SortedByTime(std::move(asVectors))});
    return *this;
}

AnimationState& AnimationState::Sprites(std::string path, std::vector<Keyframe<SpriteRef>> keys) {
    spriteTracks_.push_back({std::move(path), SortedByTime(std::move(keys))});
    return *this;
}

AnimationState& AnimationState::Frames(std::string path, const std::vector<SpriteRef>& frames,
                                       float secondsPerFrame) {
    std::vector<Keyframe<SpriteRef>> keys;
    // At 0.2 seconds per frame three sprites get keys at 0, 0.2 and 0.4. No key ends the last one,
    // so it holds from there on.
    for (size_t i = 0; i < frames.size(); ++i)
        keys.push_back({static_cast<float>(i) * secondsPerFrame, frames[i]});
    return Sprites(std::move(path), std::move(keys));
}

}  // namespace engine
