#pragma once

#include <map>

#include "drag/DragApplyManagerBase.h"
#include "engine/core/Math.h"

namespace Crops {

// The raking stage: the rake and the rough beds.
class CropsDragApplyManager : public RiloCore::DragApplyManagerBase {
  public:
    // For every bed of the group: its index among its siblings, and its world position.
    std::map<int, engine::Vector3> GetGroupItemsPositions(int group) const;

  protected:
    void Start() override;
};

}  // namespace Crops
