#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Clips the drawing and the pointer hits of its object and everything below to its rectangle.
class RectMask2D : public Component {
  public:
    // The screen rectangle of this mask: the bounds of its world corners.
    Rect screenRect() const;

    // The intersection of every enabled mask on the object and above; none when there is no mask.
    static std::optional<Rect> ClipAt(const GameObject& object);
};

}  // namespace engine::ui
