#pragma once

#include "game/BubbleDragDropItem.h"

namespace ClimbShapes {

// A hay piece of one shape, pressed into the hole of its shape in a stack.
class ClimbShapesDragDropItem : public Farm::BubbleDragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Hay Piece From Bubble";
    static constexpr const char* FIT_EVENT = "HaySuccessNoChick";
    static constexpr const char* NO_FIT_EVENT = "HayNoSuccess";

  protected:
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;
};

}  // namespace ClimbShapes
