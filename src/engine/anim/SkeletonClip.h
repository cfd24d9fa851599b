#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonChannel.h"
#include "engine/anim/SkeletonKey.h"
#include "engine/core/Math.h"

namespace engine {

class SkeletonData;
struct SkeletonPose;
struct Sprite;

// A named animation of a rig: keyed bones and slots, found by name, and events at times. Bone keys
// are relative to the setup pose (an offset for position and rotation, a factor for scale), so that
// a clip starting at zero starts from the rest pose; slot alpha and sprites are absolute. Before its
// first key a timeline holds the first value, after its last key the last one.
//
//   SkeletonClip("wave", 1.0f)
//       .Rotate("arm", {{0, 0}, {0.5f, 120, KeyCurve::Smooth}, {1, 0}})
//       .Sprites("hand", {{0, open}, {0.8f, fist}})
//       .Event(0.5f, "hi");
class SkeletonClip {
  public:
    using SpriteRef = std::shared_ptr<const Sprite>;

    struct Timeline {
        std::string target;  // the bone's or slot's name
        SkeletonChannel channel;
        std::vector<SkeletonKey<Vector3>> numbers;  // rotation and alpha in x
        std::vector<SkeletonKey<SpriteRef>> sprites;

        SkeletonChannelValue Sample(double time, const SkeletonPose& setup) const;
    };
    struct ClipEvent {
        float time = 0;
        std::string name;
    };

    SkeletonClip(std::string name, float length);

    SkeletonClip& Move(std::string bone, const std::vector<SkeletonKey<Vector2>>& offsets);
    SkeletonClip& Rotate(std::string bone, const std::vector<SkeletonKey<float>>& degrees);
    SkeletonClip& Scale(std::string bone, const std::vector<SkeletonKey<Vector2>>& factors);
    SkeletonClip& Alpha(std::string slot, const std::vector<SkeletonKey<float>>& alphas);
    SkeletonClip& Sprites(std::string slot, std::vector<SkeletonKey<SpriteRef>> sprites);
    SkeletonClip& Event(float time, std::string name);

    // Finds every target in the rig; a timeline whose target is missing is logged and dropped.
    void BindTo(const SkeletonData& rig);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::vector<Timeline>& timelines() const { return timelines_; }
    const std::vector<ClipEvent>& events() const { return events_; }
    bool Drives(SkeletonChannel channel) const;

  private:
    SkeletonClip& AddNumbers(std::string target, SkeletonChannel::Property property,
                             std::vector<SkeletonKey<Vector3>> keys);

    std::string name_;
    float length_;
    std::vector<Timeline> timelines_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine
