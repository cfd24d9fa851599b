/*
 * Moves the content's anchored position from pointer drags and, between drags, from a per-frame
 * spring or glide. Both paths measure the content's box in the view's space, ask how far it lies
 * out of bounds, and write the position back through one setter that honours the axis switches. A
 * drag records its start, places the content relative to it, and leaves the late update to derive
 * a velocity that carries on after release. The late update ends by comparing bounds and position
 * with the stored ones and raising the change event, so the velocity must be taken before that
 * step.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overStretch` past the edge is drawn past it: less and less, never a view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return overStretch;
    // The result approaches the view size but stays below it: 100 units of overstretch on a
    // 200-unit view give 1 - 1 / 1.275, about 0.216, so about 43 units are shown.
    const float damped = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return damped * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target (the usual game smoothing); never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor on the smoothing time prevents a division by zero.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to e^-x
    const float change = current - target;
    const float pull = (velocity + omega * change) * dt;
    velocity = (velocity - omega * pull) * decay;
    float result = target + (change + pull) * decay;
    // True when the step reached or passed the target from either side; the value then lands
    // exactly on it and the velocity is dropped.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.get() : rectTransform();
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds bounds;
    const RectTransform* view = viewRect();
    if (!view) return bounds;
    bounds.view = view->rect();
    // With no content the view stands in for it, so nothing is hidden and no offset arises.
    if (!content) return {bounds.view, bounds.view};
    const auto corners = content->GetWorldCorners();
    // Corners are taken into the view's space and enclosed in a box, so rotated or scaled content
    // is measured by its extent there.
    Vector2 low = view->InverseTransformPoint(corners[0]).xy(), high = low;
    for (const Vector3& corner : corners) {
        const Vector2 p = view->InverseTransformPoint(corner).xy();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
    // Content smaller than the view stays put at its pivot side instead of being pushed to an edge.
    const float excessX = bounds.view.width - box.width, excessY = bounds.view.height - box.height;
    // For a 100-unit content in a 300-unit view with pivot 0.5, the excess is 200: the box starts
    // 100 further left and becomes 300 wide.
    if (excessX > 0) {
        box.x -= excessX * content->pivot.x;
        box.width = bounds.view.width;
    }
    if (excessY > 0) {
        box.y -= excessY * content->pivot.y;
        box.height = bounds.view.height;
    }
    bounds.content = box;
    return bounds;
}

// The delta lets callers test a move before making it. With the view at 0 to 300 and content at 0
// to 900, a delta of 50 puts the low edge at 50 and gives an offset of -50. A switched-off axis
// reports zero.
Vector2 ScrollRect::CalculateOffset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 low = bounds.content.min() + delta, high = bounds.content.max() + delta;
    const Vector2 viewLow = bounds.view.min(), viewHigh = bounds.view.max();
    if (horizontal) {
        if (low.x > viewLow.x) {
            offset.x = viewLow.x - low.x;
        } else if (high.x < viewHigh.x) {
            offset.x = viewHigh.x - high.x;
        }
    }
    if (vertical) {
        if (high.y < viewHigh.y) {
            offset.y = viewHigh.y - high.y;
        } else if (low.y > viewLow.y) {
            offset.y = viewLow.y - low.y;
        }
    }
    return offset;
}

// A switched-off axis keeps its present coordinate, so callers may compute both.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!content || !view) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position);
    // If the point cannot be mapped, the drag flag stays unset and the drag events that follow are
    // ignored.
    if (!local) return;
    pointerStartLocal_ = *local;
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || !content || !view) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position);
    if (!local) return;
    // The position comes from the start of the drag, not from the previous event, so rubber
    // damping does not build up and moving the pointer back retraces the path.
    Vector2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    const Bounds bounds = ComputeBounds();
    // The bounds describe the content where it is now, so the offset needs the move still to be
    // made as its delta.
    const Vector2 offset = CalculateOffset(bounds, position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content on the edge; this lets part of the overstretch
        // back in. An offset of -100 on a 200-unit view leaves the content about 43 units past the
        // edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, bounds.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, bounds.view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    const Bounds bounds = ComputeBounds();
    const Vector2 offset = CalculateOffset(bounds, {});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition;
        // Axes are handled separately, so one can spring back while the other still glides.
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // two half-second frames multiply by the rate's square root twice, which equals
                // one full second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The step is tested against the bounds from before the move and pulled back within
            // the same frame, so clamped content is not written out of bounds here.
            position += CalculateOffset(bounds, position - content->anchoredPosition);
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 dragVelocity = (content->anchoredPosition - previousPosition_) / dt;
        // Blending evens out uneven pointer movement: a 0.02 second frame takes a fifth of the new
        // velocity, and frames of 0.1 seconds or more take all of it.
        velocity_ = Vector2::Lerp(velocity_, dragVelocity, std::min(1.f, dt * 10));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Bounds bounds = ComputeBounds();
    const Vector2 position = content ? content->anchoredPosition : Vector2{};
    if (previousBounds_ && *previousBounds_ == bounds && previousPosition_ == position) return;
    // The first pass only records a baseline and raises no event.
    const bool first = !previousBounds_;
    // The state is stored before the event goes out, so if a handler moves the content, the next
    // late update sees that as a new change.
    previousBounds_ = bounds;
    previousPosition_ = position;
    if (!first) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedAlong(int axis) const {
    const Bounds bounds = ComputeBounds();
    const float viewLow = At(bounds.view.min(), axis), contentLow = At(bounds.content.min(), axis);
    const float hidden = At(bounds.content.size(), axis) - At(bounds.view.size(), axis);
    // When nothing is hidden there is no range to divide by, so the answer is one end or the
    // other.
    if (hidden <= 0) return viewLow > contentLow ? 1.f : 0.f;
    // With the view starting at 0, the content at -150 and 600 units hidden, the result is 150 /
    // 600 = 0.25.
    return (viewLow - contentLow) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    if (!content) return;
    const Bounds bounds = ComputeBounds();
    const float hidden = At(bounds.content.size(), axis) - At(bounds.view.size(), axis);
    // The inverse of the reading above: 0.25 of 600 hidden units puts the content's low edge 150
    // below the view's, and the content is shifted by the difference.
    const float wantedLow = At(bounds.view.min(), axis) - value * hidden;
    At(content->anchoredPosition, axis) += wantedLow - At(bounds.content.min(), axis);
    // Leftover speed would carry the content away from the position just set.
    At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

}  // namespace engine::ui
