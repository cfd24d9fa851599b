#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// The pointer pressed on the object has moved 10 pixels: a drag begins.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
