/*
 * Converts between screen and rectangle space by inverting the rectangle's local-to-world
 * transform, with world x and y taken directly as screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/RectTransform.h"

namespace engine::ui {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
    const Affine2D toWorld = rect.localToWorld();
    // A zero determinant has no inverse, so the containment test below reports a miss for such a
    // rectangle.
    if (toWorld.determinant() == 0) return std::nullopt;
    return toWorld.Inverse().Apply(screenPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    // Testing in local space follows the rectangle's own rotation and scale.
    return local && rect.rect().Contains(*local);
}

Vector3 RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                 Vector2 screenPoint) {
    return {screenPoint.x, screenPoint.y, rect.position().z};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Vector3& worldPoint) {
    return worldPoint.xy();
}

}  // namespace engine::ui
