/*
 * Builds up a rig by appending bones and slots, then clips that refer to them by name. Names
 * become indices into the lists as parts are added. The setup pose grows in step with those lists,
 * so one index serves both. Bones and slots have to come before the clips that key them.
 */
#include "engine/anim/SkeletonData.h"

#include <utility>

#include "engine/services/Log.h"

namespace engine {

bool SkeletonData::ResolveOwner(std::string_view owner, const std::string& part, int& index) const {
    // Both a root part and a failed lookup give -1; the return value tells them apart.
    index = owner.empty() ? -1 : FindBone(owner);
    if (owner.empty() || index >= 0) return true;
    Log::Error("Skeleton: [" + part + "] hangs on an unknown bone [" + std::string(owner) + "]");
    return false;
}

bool SkeletonData::AddBone(std::string name, std::string_view parent, const BonePose& setup) {
    if (FindBone(name) >= 0) {
        Log::Error("Skeleton: a second bone named [" + name + "]");
        return false;
    }
    int parentIndex = -1;
    // The parent must already be there, so a parent's index is lower than its child's and no cycle
    // can form.
    if (!ResolveOwner(parent, name, parentIndex)) return false;
    // The size before the push is the index the new bone is about to get.
    parts_.push_back({false, static_cast<int>(bones_.size())});
    bones_.push_back({std::move(name), parentIndex});
    setup_.bones.push_back(setup);
    return true;
}

bool SkeletonData::AddSlot(std::string name, std::string_view bone, const SlotPose& setup, Vector2 pivot) {
    if (FindSlot(name) >= 0) {
        Log::Error("Skeleton: a second slot named [" + name + "]");
        return false;
    }
    int boneIndex = -1;
    if (!ResolveOwner(bone, name, boneIndex)) return false;
    parts_.push_back({true, static_cast<int>(slots_.size())});
    slots_.push_back({std::move(name), boneIndex, pivot});
    setup_.slots.push_back(setup);
    return true;
}

void SkeletonData::AddClip(SkeletonClip clip) {
    // Binding sees only the parts added so far; a timeline for a later bone would be dropped.
    clip.BindTo(*this);
    // Copied first, because the clip that owns the name is moved in the next call.
    std::string name = clip.name();
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace engine
