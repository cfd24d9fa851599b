/*
 * Works out the screen area that masks leave visible, by intersecting the bounds of enabled masks.
 * An empty optional means unclipped, while a zero-sized rectangle means the masks share no area,
 * so callers must keep the two apart.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/TypeCast.h"

namespace engine::ui {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                top = std::min(a.y + a.height, b.y + b.height);
    // Disjoint inputs give a zero size instead of a negative one: spans 0 to 100 and 150 to 250
    // yield left 150, right 100 and width 0.
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

}  // namespace

Rect RectMask2D::screenRect() const {
    const RectTransform* rect = rectTransform();
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector3& c : corners) {
        // Taking the extremes of the corners gives an axis-aligned box, so a rotated mask clips to
        // its enclosing box.
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

std::optional<Rect> RectMask2D::Within(const GameObject& object, std::optional<Rect> above) {
    std::optional<Rect> clip;
    for (const auto& component : object.components()) {
        const auto* mask = TypeCast<const RectMask2D>(component.get());
        if (!mask || !mask->enabled() || !mask->rectTransform()) continue;
        clip = clip ? Intersect(*clip, mask->screenRect()) : mask->screenRect();
    }
    // Without an enabled mask here, the clip from above passes on unchanged.
    if (!clip) return above;
    return above ? Intersect(*clip, *above) : clip;
}

std::optional<Rect> RectMask2D::ClipAt(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const RectMask2D* mask : o->GetComponents<RectMask2D>()) {
            if (!mask->enabled() || !mask->rectTransform()) continue;
            clip = clip ? Intersect(*clip, mask->screenRect()) : mask->screenRect();
        }
    }
    return clip;
}

}  // namespace engine::ui
