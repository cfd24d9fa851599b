#pragma once

#include <array>

#include "engine/core/Transform.h"

namespace engine {

// A transform that lays out a rectangle against its parent's rectangle, the way UI objects do.
// Without a rectangle parent the rectangle is just sizeDelta around the pivot.
class RectTransform : public Transform {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Vector3 localPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

    // The rectangle in this object's local space.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretch over the whole parent rectangle.
    void StretchToParent();

  private:
    struct AnchorFrame {
        Vector2 reference;  // where the pivot sits when anchoredPosition is zero
        Vector2 size;
    };
    AnchorFrame ComputeAnchorFrame() const;
    const RectTransform* parentRect() const;
};

}  // namespace engine
