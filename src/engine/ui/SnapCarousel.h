#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class Transform;
}

namespace engine::ui {

// A horizontal scroll view that comes to rest with one of its points in the middle of the view. The
// points are the content's active children, in sibling order. A drag moves the content with the
// finger; let go, it glides to the point nearest to where its momentum would have carried it (none
// with inertia off) or, after a quick swipe, to the next point in the swipe's direction. Glides
// follow an eased curve of settable length on unscaled time, on the tween engine (which must be
// installed), and aim at where the point is in each frame, so a layout pass during a glide is
// followed.
//
// The points mark where the content stops, so the content may go past its edges (unrestricted
// movement, the default here). Choose elastic or clamped only when the content's padding lets every
// point reach the middle of the view.
class SnapCarousel : public ScrollRect {
  public:
    SnapCarousel();

    // Length of every glide, in seconds; read when a glide starts.
    double moveDuration = 0.5;
    Ease moveEase = Ease::OutExpo;
    // From this release speed on (view units per second) a release counts as a swipe.
    float swipeSpeed = 800;
    // A swipe past the last point goes on to the first one, and back past the first to the last.
    bool wrapAround = false;

    // A released drag has chosen its point: raised with its index before the glide there starts,
    // while currentIndex() is still the point before. Raised for every release, also for a glide
    // back to the same point; not for MoveTo.
    Event<int> onBeforeSnap;
    // A glide has arrived at its point (after a release or a MoveTo).
    Event<int> onSnapped;

    int pointCount() const;
    // Null when out of range.
    RectTransform* point(int index) const;
    // -1 when it is not one of the points.
    int IndexOf(const Transform* point) const;
    // The point the carousel rests at or glides to; before its first glide, the nearest one.
    // -1 without points.
    int currentIndex() const;
    // The point whose middle is nearest to the middle of the view now; -1 without points.
    int nearestIndex() const;
    bool isMoving() const;

    // Glides to the point, which becomes the current one at once. An index out of range is logged
    // and ignored.
    void MoveTo(int index);

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

  private:
    struct Sample {
        double time;
        float x;  // the pointer, in the view's space
    };

    RectTransform* view() const;
    std::vector<RectTransform*> points() const;
    // How far the point's middle lies right of the view's middle, in the view's space.
    float OffsetOf(const RectTransform* point) const;
    // The point nearest to the middle once the content has moved by `shift`.
    int NearestAfter(float shift) const;
    // The next point that a swipe moving the content at `speed` brings in.
    int NextInDirection(float speed) const;
    void Glide(int index);
    void AddSample(const PointerEventData& eventData);
    // The pointer's speed along x over the last moments of the drag.
    float ReleaseSpeed() const;

    int current_ = -1;
    std::deque<Sample> samples_;
};

}  // namespace engine::ui
