#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// The drag is over: the pointer went up (its pointer-up came first).
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
