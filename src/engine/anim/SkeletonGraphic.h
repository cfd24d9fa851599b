#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class SkeletonData;
struct SkeletonPose;
class Transform;
namespace ui {
class Image;
}

// The drawable rig: a plain object for each bone and an image for each slot, built below the object
// the graphic is on, in the data's order. Poses are written onto those objects; a slot without a
// sprite is hidden. The root itself is never moved, so scenes place the rig freely.
class SkeletonGraphic : public Component {
  public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Builds the parts under root, in the setup pose, and puts the graphic on root.
    static SkeletonGraphic* Build(GameObject& root, std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    void ApplyPose(const SkeletonPose& pose);

    // Null when there is no such part (or it was destroyed).
    Transform* FindBone(std::string_view name) const;
    ui::Image* FindSlot(std::string_view name) const;

  private:
    void CreateParts();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Ref<Transform>> bones_;
    std::vector<Ref<ui::Image>> slots_;
};

}  // namespace engine
