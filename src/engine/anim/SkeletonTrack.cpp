#include "engine/anim/SkeletonTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonPose.h"

namespace engine {

namespace {

// Frame times summed in double land a hair short of exact times; this much short counts as there.
constexpr double kTimeTolerance = 1e-6;

// How many times a moment `at` (repeating every `length` seconds in a loop) has been reached by `time`.
int64_t Reached(double time, double at, double length, bool loop) {
    if (time + kTimeTolerance < at) return 0;
    if (!loop || length <= 0) return 1;
    return static_cast<int64_t>(std::floor((time + kTimeTolerance - at) / length)) + 1;
}

}  // namespace

void SkeletonTrack::Play(std::shared_ptr<TrackEntry> entry, const SkeletonClip* clip, int64_t frame) {
    std::swap(from_, shown_);
    shown_.clear();
    entry_ = std::move(entry);
    clip_ = clip;
    startFrame_ = frame;
    advanced_ = false;
}

void SkeletonTrack::Clear() {
    entry_.reset();
    clip_ = nullptr;
    from_.clear();
    shown_.clear();
}

void SkeletonTrack::Advance(double deltaTime, int64_t frame, std::vector<Notice>& notices) {
    if (!entry_ || frame == startFrame_) return;
    TrackEntry& entry = *entry_;
    const double before = entry.time;
    entry.time += deltaTime;
    // Kept until the first advance, so that a mix time set right after the entry still blends.
    if (MixWeight() >= 1) from_.clear();
    if (!clip_) {
        if (entry.time + kTimeTolerance < entry.mixDuration) return;
        notices.push_back({entry_, nullptr});
        Clear();
        return;
    }
    auto times = [&](double at) {
        const int64_t earlier = advanced_ ? Reached(before, at, entry.duration, entry.loop) : 0;
        return Reached(entry.time, at, entry.duration, entry.loop) - earlier;
    };
    for (const auto& event : clip_->events()) {
        for (int64_t n = times(event.time); n > 0; --n) notices.push_back({entry_, &event.name});
    }
    for (int64_t n = times(entry.duration); n > 0; --n) notices.push_back({entry_, nullptr});
    advanced_ = true;
}

float SkeletonTrack::MixWeight() const {
    const double mix = entry_->mixDuration;
    if (mix <= 0 || entry_->time + kTimeTolerance >= mix) return 1;
    return static_cast<float>(entry_->time / mix);
}

// The time inside the clip: wrapped for a loop, held at the end otherwise.
double SkeletonTrack::ClipTime() const {
    const double length = entry_->duration;
    const double time = entry_->time;
    if (length <= 0) return 0;
    if (!entry_->loop) return std::min(time, length);
    const double cycles = std::floor(time / length + kTimeTolerance);
    return std::max(0.0, time - cycles * length);
}

void SkeletonTrack::Apply(SkeletonPose& pose, const SkeletonPose& setup) {
    shown_.clear();
    if (!entry_) return;
    const float mix = MixWeight();
    if (clip_) {
        const double time = ClipTime();
        for (const auto& timeline : clip_->timelines()) {
            const SkeletonChannelValue keyed = timeline.Sample(time, setup);
            Show(pose, mix < 1 ? Mix(ShownBefore(timeline.channel, pose), keyed, mix) : keyed);
        }
    }
    for (const auto& before : from_) {
        if (clip_ && clip_->Drives(before.channel)) continue;
        Show(pose, Mix(before, pose.Get(before.channel), mix));
    }
}

SkeletonChannelValue SkeletonTrack::ShownBefore(SkeletonChannel channel, const SkeletonPose& pose) const {
    for (const auto& value : from_) {
        if (value.channel == channel) return value;
    }
    return pose.Get(channel);
}

void SkeletonTrack::Show(SkeletonPose& pose, const SkeletonChannelValue& value) {
    pose.Set(value);
    shown_.push_back(value);
}

}  // namespace engine
