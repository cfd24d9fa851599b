#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Pressed and released over the object without a drag.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
