#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A pointer went down on something the object would drag: it may still become a drag. A gliding scroll
// view stops here, so a touch holds it.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
