#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// A view onto content larger than itself, scrolled by dragging. The content is a child of the viewport
// (of the scroll rect itself when there is no viewport). Past its edges the content either stops
// (clamped), stretches and springs back (elastic), or goes on (unrestricted); let go while moving, it
// glides on and slows down (inertia) until a touch holds it. Motion runs in the late update on unscaled
// time.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second
    // Raised with the normalized position whenever the content or the view has moved.
    Event<Vector2> onValueChanged;

    // 0 when the content's left (bottom) edge is at the view's, 1 when its right (top) edge is.
    Vector2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    // Units per second, in the viewport's space.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Rect view;
        Rect content;  // in the view's space; content smaller than the view counts as view-sized
        bool operator==(const Bounds&) const = default;
    };

    RectTransform* viewRect() const;
    Bounds ComputeBounds() const;
    // How far the content, moved by delta, would have to move back to lie within the view.
    Vector2 CalculateOffset(const Bounds& bounds, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void NotifyIfMoved();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    std::optional<Bounds> previousBounds_;
    Vector2 previousPosition_;
};

}  // namespace engine::ui
