#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Pointer went down on the object, or below it where nothing nearer handles it.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
