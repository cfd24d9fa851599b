#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Conversions between screen pixels and rectangles. Canvases are screen-space: world space is screen
// pixels, so world and screen points are the same.
class RectTransformUtility {
  public:
    // The screen point in the rectangle's local space; none when the rectangle is collapsed (zero scale).
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint);
    // Edges included.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The point on the rectangle's plane under the screen point.
    static Vector3 ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint);
};

}  // namespace engine::ui
