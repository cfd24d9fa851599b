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
    // The clip inside the object's own enabled masks and the clip from above it.
    static std::optional<Rect> Within(const GameObject& object, std::optional<Rect> above);
};

}  // namespace engine::ui
