#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// The pointer that went down on the object went up (anywhere), or left it for a drag elsewhere.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
