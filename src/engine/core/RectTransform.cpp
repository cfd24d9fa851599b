/*
 * Computes a rectangle's place and size from its anchors whenever asked, caching nothing, so
 * changes to a parent show at once. ComputeAnchorFrame is the base of the position, size and
 * corner queries, and it climbs through parent rectangles by way of rect().
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

const RectTransform* RectTransform::parentRect() const {
    const Transform* p = parent();
    return p ? p->gameObject()->rectTransform() : nullptr;
}

RectTransform::AnchorFrame RectTransform::ComputeAnchorFrame() const {
    const RectTransform* p = parentRect();
    if (!p) return {{0, 0}, sizeDelta};
    const Rect parent = p->rect();
    const Vector2 low = parent.min() + Vector2::Scale(anchorMin, parent.size());
    const Vector2 high = parent.min() + Vector2::Scale(anchorMax, parent.size());
    const Vector2 span = high - low;
    // For a 200 by 100 parent with anchors (0, 0) and (1, 1), the span is 200 by 100, and a
    // sizeDelta of (-20, -20) leaves 180 by 80.
    return {low + Vector2::Scale(span, pivot), span + sizeDelta};
}

Vector3 RectTransform::localPosition() const {
    const Vector2 p = ComputeAnchorFrame().reference + anchoredPosition;
    return {p.x, p.y, Transform::localPosition().z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    anchoredPosition = position.xy() - ComputeAnchorFrame().reference;
    // The base keeps only z; x and y live in anchoredPosition, where localPosition() reads them.
    Transform::SetLocalPosition({0, 0, position.z});
}

Rect RectTransform::rect() const {
    const Vector2 size = ComputeAnchorFrame().size;
    // The pivot is the local origin: height 40 with pivot.y 1 puts the bottom at -40.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Affine2D m = localToWorld();
    const float z = position().z;
    auto corner = [&](float x, float y) {
        const Vector2 p = m.Apply({x, y});
        return Vector3{p.x, p.y, z};
    };
    return {corner(r.x, r.y), corner(r.x, r.y + r.height), corner(r.x + r.width, r.y + r.height),
            corner(r.x + r.width, r.y)};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Removing sizeDelta leaves the anchor span. To get width 150 over a span of 200, sizeDelta.x
    // becomes -50.
    const Vector2 span = ComputeAnchorFrame().size - sizeDelta;
    if (axis == 0) {
        sizeDelta.x = size - span.x;
    } else {
        sizeDelta.y = size - span.y;
    }
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace engine
