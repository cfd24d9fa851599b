#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonPose.h"

namespace engine {

// The shared description of a rig: its bones (a hierarchy under the rig's root, each with a setup
// pose in its parent's space), its slots (a picture hung on a bone at the picture's pivot) and its
// clips. Parts are created, and so drawn, in the order they are added: a slot added to a bone before
// a child bone is drawn under that child's parts.
class SkeletonData {
  public:
    struct Bone {
        std::string name;
        int parent = -1;  // -1: the rig's root
    };
    struct Slot {
        std::string name;
        int bone = -1;
        Vector2 pivot{0.5f, 0.5f};  // the point of the picture that sits on the bone, y up
    };
    struct Part {
        bool isSlot = false;
        int index = 0;
    };

    // An empty parent or bone name means the rig's root. A duplicate name or an unknown parent is
    // logged and the part left out (false).
    bool AddBone(std::string name, std::string_view parent, const BonePose& setup);
    bool AddSlot(std::string name, std::string_view bone, const SlotPose& setup,
                 Vector2 pivot = {0.5f, 0.5f});
    // Binds the clip to this rig (see SkeletonClip::BindTo); a clip of the same name is replaced.
    void AddClip(SkeletonClip clip);

    int FindBone(std::string_view name) const;  // -1 when there is none
    int FindSlot(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Part>& parts() const { return parts_; }
    const SkeletonPose& setupPose() const { return setup_; }
    const std::map<std::string, SkeletonClip, std::less<>>& clips() const { return clips_; }

  private:
    bool ResolveOwner(std::string_view owner, const std::string& part, int& index) const;

    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Part> parts_;
    SkeletonPose setup_;
    std::map<std::string, SkeletonClip, std::less<>> clips_;
};

}  // namespace engine
