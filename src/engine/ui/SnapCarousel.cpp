/*
 * Lets the content be dragged freely sideways, then glides it so that one of its children sits in
 * the middle of the view. While dragging, the base class moves the content and pointer samples are
 * collected here. On release the base motion is stopped, the samples give a speed, and that speed
 * picks either the next child in the swipe's direction or the one nearest to where the content
 * would have come to rest. A named tween then carries the content there. Children are listed
 * afresh for each query, so indices count active ones only and shift when a child is switched on
 * or off.
 */
#include "engine/ui/SnapCarousel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

constexpr const char* kGlideName = "SnapCarouselGlide";
// The release speed is measured over this last part of the drag.
constexpr double kSpeedWindow = 0.1;
// A point this close to the middle is at the middle, not beyond it.
constexpr float kAtMiddle = 0.5f;

}  // namespace

// Unrestricted movement keeps the base class from pulling the content back to its edges, which
// could stop the first or last point from reaching the middle.
SnapCarousel::SnapCarousel() {
    horizontal = true;
    vertical = false;
    movementType = MovementType::Unrestricted;
}

RectTransform* SnapCarousel::view() const {
    return viewport ? viewport.get() : rectTransform();
}

std::vector<RectTransform*> SnapCarousel::points() const {
    std::vector<RectTransform*> found;
    if (!content) return found;
    for (int i = 0; i < content->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(content->GetChild(i));
        if (child && child->gameObject()->activeSelf()) found.push_back(child);
    }
    return found;
}

int SnapCarousel::pointCount() const {
    return static_cast<int>(points().size());
}

RectTransform* SnapCarousel::point(int index) const {
    const auto all = points();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                              : nullptr;
}

int SnapCarousel::IndexOf(const Transform* candidate) const {
    const auto all = points();
    const auto found = std::find(all.begin(), all.end(), candidate);
    // The null test matters even after a search; a null or unlisted candidate gives -1.
    return candidate && found != all.end() ? static_cast<int>(found - all.begin()) : -1;
}

int SnapCarousel::currentIndex() const {
    // During a glide this is already the target. Before any glide, or once the stored index is out
    // of range, the nearest point answers, or -1 when there are none.
    return current_ >= 0 && current_ < pointCount() ? current_ : nearestIndex();
}

int SnapCarousel::nearestIndex() const {
    return NearestAfter(0);
}

bool SnapCarousel::isMoving() const {
    return Tween::IsTweening(gameObject(), kGlideName);
}

// Signed distance along the view's x axis from its middle to the target's: positive means the
// target lies to the right.
float SnapCarousel::OffsetOf(const RectTransform* target) const {
    const RectTransform* frame = view();
    if (!target || !frame) return 0;
    const auto corners = target->GetWorldCorners();
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    return frame->InverseTransformPoint(middle).x - frame->rect().center().x;
}

// Finds the point nearest the middle if the content moved on by the given shift. With points at 0
// and 120 and a shift of -100, the distances are 100 and 20, so the second wins. A tie keeps the
// lower index.
int SnapCarousel::NearestAfter(float shift) const {
    const auto all = points();
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const float distance = std::fabs(OffsetOf(all[i]) + shift);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int SnapCarousel::NextInDirection(float speed) const {
    // Content moving left brings in the points right of the middle; measure "ahead" that way.
    const float ahead = speed < 0 ? 1.f : -1.f;
    const auto all = points();
    int next = -1, farthest = -1, behindmost = -1;
    float nextDistance = std::numeric_limits<float>::infinity();
    float farthestDistance = -nextDistance, behindmostDistance = nextDistance;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const float distance = OffsetOf(all[i]) * ahead;
        const int index = static_cast<int>(i);
        // A point resting at the middle must not count as next, or a swipe would go nowhere. With
        // offsets -200, 0.2 and 200 and a leftward swipe, the last point is chosen.
        if (distance > kAtMiddle && distance < nextDistance) {
            nextDistance = distance;
            next = index;
        }
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = index;
        }
        if (distance < behindmostDistance) {
            behindmostDistance = distance;
            behindmost = index;
        }
    }
    if (next >= 0) return next;
    // Nothing lies ahead, so wrapping goes to the point at the opposite end; otherwise the one
    // farthest along in the swipe's direction is taken.
    return wrapAround ? behindmost : farthest;
}

void SnapCarousel::MoveTo(int index) {
    const int count = pointCount();
    if (index < 0 || index >= count) {
        Log::Error("SnapCarousel: there is no point [" + std::to_string(index) + "] among [" +
                   std::to_string(count) + "]");
        return;
    }
    Glide(index);
}

void SnapCarousel::Glide(int index) {
    current_ = index;
    GameObject* owner = gameObject();
    // The previous glide must end first, or two tweens would write the same position.
    Tween::Stop(owner, kGlideName);
    if (!content) return;
    const float from = content->anchoredPosition.x;
    // The callbacks run after this function has returned, so they test this reference before using
    // the carousel.
    const Ref<SnapCarousel> self(this);
    Tween::Value(owner, 0.f, 1.f, std::max(0.0, moveDuration),
                 [self, from, index](float progress) {
                     if (!self || !self->content) return;
                     float& x = self->content->anchoredPosition.x;
                     // The current position minus the point's offset is where the content must end
                     // up, and it is worked out anew at each step. Starting at 0 with an offset of
                     // 300 the goal is -300; halfway, at -150, the offset is 150 and the goal is
                     // still -300. If the layout shifts during the glide, the goal follows.
                     x = std::lerp(from, x - self->OffsetOf(self->point(index)), progress);
                 })
        .SetEase(moveEase)
        .SetUnscaledTime()
        .SetName(kGlideName)
        .OnComplete([self, index] {
            if (self) self->onSnapped.Invoke(index);
        });
}

void SnapCarousel::OnInitializePotentialDrag(const PointerEventData& eventData) {
    ScrollRect::OnInitializePotentialDrag(eventData);
    // Each press starts a fresh list, so an earlier drag cannot affect this one's speed.
    samples_.clear();
    AddSample(eventData);
}

void SnapCarousel::OnBeginDrag(const PointerEventData& eventData) {
    // The glide has to stop before the base class records the content's starting position, or it
    // would keep moving the content against the drag.
    Tween::Stop(gameObject(), kGlideName);
    ScrollRect::OnBeginDrag(eventData);
    AddSample(eventData);
}

void SnapCarousel::OnDrag(const PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    AddSample(eventData);
}

void SnapCarousel::OnEndDrag(const PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    AddSample(eventData);
    // The base class built up a velocity during the drag; left in place, its late update would
    // move the content alongside the tween.
    StopMovement();
    // With at least one point present, the searches below have something to choose from.
    if (pointCount() == 0) return;
    const float speed = ReleaseSpeed();
    int target;
    if (std::fabs(speed) >= swipeSpeed) {
        target = NextInDirection(speed);
    } else {
        // Where the scroll view's own inertia would have let the content come to rest.
        const float rate = std::clamp(decelerationRate, 0.001f, 0.999f);
        // A speed decaying by this rate each second covers speed / -ln(rate) in total: at 0.135
        // the divisor is about 2, so 400 units per second travel about 200 more.
        target = NearestAfter(inertia ? speed / -std::log(rate) : 0);
    }
    // Listeners hear of the target before the glide begins and before the current index changes.
    onBeforeSnap.Invoke(target);
    Glide(target);
}

void SnapCarousel::AddSample(const PointerEventData& eventData) {
    const RectTransform* frame = view();
    if (!frame) return;
    // Sampling in the view's space measures the pointer alone, unaffected by the content moving
    // beneath it.
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*frame, eventData.position);
    if (!local) return;
    const double now = Time::unscaledTime();
    samples_.push_back({now, local->x});
    // Keep the newest sample from before the window: where the pointer stood when the window began.
    while (samples_.size() > 2 && samples_[1].time <= now - kSpeedWindow) samples_.pop_front();
}

float SnapCarousel::ReleaseSpeed() const {
    if (samples_.size() < 2) return 0;
    const Sample& last = samples_.back();
    const Sample& first = samples_.front();
    // A first sample from before the window is taken as the pointer's place when the window
    // opened. If it is 0.5 seconds old and 40 units away, the speed is 40 / 0.1 = 400, not 80. A
    // shorter drag uses its real duration.
    const double span = first.time <= last.time - kSpeedWindow ? kSpeedWindow : last.time - first.time;
    // Samples with the same time would divide by zero, so they count as no movement.
    return span > 0 ? static_cast<float>((last.x - first.x) / span) : 0.f;
}

}  // namespace engine::ui
