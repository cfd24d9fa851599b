#pragma once

#include "drag/DragDropManagerBase.h"
#include "engine/core/ObjectTemplate.h"

namespace CropsTractor {

// The trailer's places (set in the scene) and the three crops offered for them (made at run time).
class CropsTractorDragDropManager : public RiloCore::DragDropManagerBase {
  public:
    static constexpr int ITEMS_AMOUNT = 3;

    // Three copies of the template, in the panel; only group 0 shows.
    void InstantiateItems(const engine::ObjectTemplate& itemTemplate);

  protected:
    void Start() override;
};

}  // namespace CropsTractor
