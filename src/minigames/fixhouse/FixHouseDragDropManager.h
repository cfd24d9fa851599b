#pragma once

#include <memory>

#include "drag/DragDropManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
struct ObjectTemplate;
class Transform;
}  // namespace engine

namespace FixHouse {

// Deals the house's parts at random into three stages of three, anew each play; the parts left
// over are shown mended or lose their holes. A fitted part drops into its hole under a hammer.
class FixHouseDragDropManager : public RiloCore::DragDropManagerBase {
  public:
    static constexpr int ITEMS_PER_GROUP = 3;
    static constexpr int GROUPS = 3;

    // Scene set-up.
    void SetFixEffect(std::shared_ptr<const engine::ObjectTemplate> effectTemplate,
                      engine::Transform* parent);

    void RandomizeGroups();
    void OnItemFitInsideDropZone(RiloCore::DragDropItem& item, RiloCore::DropZone& dropZone) override;

  protected:
    void Start() override;

  private:
    RiloCore::DropZone* FirstZoneWithId(const std::string& id) const;

    std::shared_ptr<const engine::ObjectTemplate> _fixEffectTemplate;
    engine::Ref<engine::Transform> _fixEffectParent;
};

}  // namespace FixHouse
