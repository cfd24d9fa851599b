#pragma once

#include <vector>

#include "drag/DragDropManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace PassBridge {

// Deals the gaps and planks to the bridges when the scene starts, so that every play builds other
// bridges, and drops each fitted plank into its gap with a puff of dust. A gap and its plank go
// when the plank has settled; the mended plank stays on the bridge in the gap's place.
class PassBridgeDragDropManager : public RiloCore::DragDropManagerBase {
  public:
    // Deals that fail (too few zones of a kind or designs left for a bridge) are shuffled again up to
    // this many times before the scene's fault is logged.
    static constexpr int DEAL_TRIES = 64;

    // Scene set-up: one transform per bridge, in stage order.
    void SetBridges(const std::vector<engine::Transform*>& bridges);

    // Shuffles the zones and planks and deals them to the bridges; the rest keep the unused group.
    // False, logged, when no deal was found.
    bool RandomizeGroups();

    void OnItemFitInsideDropZone(RiloCore::DragDropItem& item, RiloCore::DropZone& dropZone) override;

  protected:
    void Start() override;

  private:
    std::vector<engine::Ref<engine::Transform>> _bridges;
};

}  // namespace PassBridge
