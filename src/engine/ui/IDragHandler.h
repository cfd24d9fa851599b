#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Each move of a drag under way.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
