#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonChannel.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class SkeletonClip;
struct SkeletonPose;

// One track of a skeleton animation: the entry it plays and, while that entry blends in, what the
// track showed when it began. Over the pose of the tracks below, the track writes the channels its
// clip keys, and while blending also the channels it showed before.
class SkeletonTrack {
  public:
    // Something an advance raised, to be raised once every track has been applied.
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        const std::string* eventName = nullptr;  // null: the entry completed
    };

    // clip null plays the empty animation. The entry starts advancing in the frame after `frame`.
    void Play(std::shared_ptr<TrackEntry> entry, const SkeletonClip* clip, int64_t frame);
    // Empty at once, with nothing to blend from.
    void Clear();
    const std::shared_ptr<TrackEntry>& entry() const { return entry_; }

    void Advance(double deltaTime, int64_t frame, std::vector<Notice>& notices);
    void Apply(SkeletonPose& pose, const SkeletonPose& setup);

  private:
    float MixWeight() const;
    double ClipTime() const;
    SkeletonChannelValue ShownBefore(SkeletonChannel channel, const SkeletonPose& pose) const;
    void Show(SkeletonPose& pose, const SkeletonChannelValue& value);

    std::shared_ptr<TrackEntry> entry_;
    const SkeletonClip* clip_ = nullptr;
    int64_t startFrame_ = 0;
    bool advanced_ = false;
    std::vector<SkeletonChannelValue> from_;   // shown when the entry began
    std::vector<SkeletonChannelValue> shown_;  // shown at the last apply
};

}  // namespace engine
