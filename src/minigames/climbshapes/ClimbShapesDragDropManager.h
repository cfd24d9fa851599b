#pragma once

#include "drag/GroupedDropZonesDragDropManagerBase.h"

namespace ClimbShapes {

// Picks the three hay stacks of a play from those of the scene, and fades a hole's picture away
// while its piece settles in it.
class ClimbShapesDragDropManager : public RiloCore::GroupedDropZonesDragDropManagerBase {
  public:
    static constexpr int VISIBLE_GROUPS_AMOUNT = 3;

    void OnItemFitInsideDropZone(RiloCore::DragDropItem& item, RiloCore::DropZone& dropZone) override;

  protected:
    void Start() override;
};

}  // namespace ClimbShapes
