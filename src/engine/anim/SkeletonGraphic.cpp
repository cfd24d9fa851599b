/*
 * Turns a rig description into live objects and writes poses onto them. Build adds the component,
 * creates the parts and applies the setup pose, in that order. The bone and slot references use
 * the same indices as the data, so poses and name lookups need no mapping.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"

namespace engine {

SkeletonGraphic* SkeletonGraphic::Build(GameObject& root, std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Log::Error("Skeleton on [" + root.name() + "]: no rig to build");
        return nullptr;
    }
    auto* graphic = root.AddComponent<SkeletonGraphic>(std::move(data));
    graphic->CreateParts();
    graphic->ApplyPose(graphic->data_->setupPose());
    return graphic;
}

void SkeletonGraphic::CreateParts() {
    // A negative bone index stands for the rig's root, which is this component's own object.
    auto parentOf = [this](int bone) { return bone < 0 ? transform() : bones_[bone].get(); };
    // Sized up front because parts are filled in by index while bones and slots come interleaved.
    // A parent is listed before its children, so its reference is set by the time they ask for it.
    bones_.resize(data_->bones().size());
    slots_.resize(data_->slots().size());
    for (const SkeletonData::Part& part : data_->parts()) {
        if (!part.isSlot) {
            const SkeletonData::Bone& bone = data_->bones()[part.index];
            bones_[part.index] = GameObject::Create(bone.name, parentOf(bone.parent))->transform();
            continue;
        }
        const SkeletonData::Slot& slot = data_->slots()[part.index];
        GameObject* object = GameObject::CreateUI(slot.name, parentOf(slot.bone));
        object->rectTransform()->pivot = slot.pivot;
        auto* image = object->AddComponent<ui::Image>();
        image->raycastTarget = false;
        slots_[part.index] = image;
    }
}

// The pose must have an entry for each bone and slot of this rig, since it is read by index
// without a check.
void SkeletonGraphic::ApplyPose(const SkeletonPose& pose) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* bone = bones_[i].get();
        // A part whose object was destroyed is skipped; the others still follow the pose.
        if (!bone) continue;
        const BonePose& p = pose.bones[i];
        bone->SetLocalPosition(p.position);
        bone->SetLocalRotation(p.rotation);
        bone->SetLocalScale(p.scale);
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        ui::Image* image = slots_[i].get();
        if (!image) continue;
        const SlotPose& p = pose.slots[i];
        image->SetEnabled(p.sprite != nullptr);
        image->color.a = p.alpha;
        // A hidden slot keeps its last sprite, so showing the same one again needs no work. The
        // size is set only on a change of sprite, so a size set from outside lasts until then.
        if (!p.sprite || image->sprite == p.sprite) continue;
        image->sprite = p.sprite;
        image->rectTransform()->sizeDelta = p.sprite->size;
    }
}

Transform* SkeletonGraphic::FindBone(std::string_view name) const {
    // The index comes from the shared data, but the object returned belongs to this rig.
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : bones_[index].get();
}

ui::Image* SkeletonGraphic::FindSlot(std::string_view name) const {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : slots_[index].get();
}

}  // namespace engine
