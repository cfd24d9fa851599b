/*
 * Keeps one Gesture per pointer id from Down to Up and calls the handlers from it. Down fixes
 * which object is pressed and which would be dragged, Move turns enough travel into a drag, and Up
 * settles pointer-up, click and end-drag before dropping the gesture. Handlers are called with the
 * gesture's data, so its fields are updated before each call. lastPress_ outlives the gestures,
 * because a multiple click spans several of them.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/Time.h"
#include "engine/services/Trace.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Raycaster.h"

namespace engine::ui {

namespace {

void TracePointer(const char* type, const PointerEventData& data, const GameObject* target) {
    if (!Trace::IsActive()) return;
    Trace::Emit("pointer", Json::Object({{"type", type},
                                         {"x", data.position.x},
                                         {"y", data.position.y},
                                         {"target", target ? Json(target->name()) : Json()}}));
}

// Either handler type is enough, and the nearest object wins: a button without drag handlers
// inside a scroll view that has them yields the scroll view.
GameObject* FindDragHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (ExecuteEvents::HasHandler<IDragHandler>(*o) || ExecuteEvents::HasHandler<IBeginDragHandler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

// Map entries do not move, so the result stays valid while other pointers come and go, until this
// pointer's Up erases it.
const PointerEventData* PointerDispatcher::Find(int pointerId) const {
    const auto it = gestures_.find(pointerId);
    return it == gestures_.end() ? nullptr : &it->second.data;
}

int PointerDispatcher::CountClick(int pointerId, GameObject* pressed) {
    LastPress& last = lastPress_[pointerId];
    const double now = Time::unscaledTime();
    // The time is renewed at each press, so the gap counts between neighbouring presses: 0, 0.25
    // and 0.5 s on one object give 1, 2, 3. A press on nothing, on another object or after a
    // longer gap gives 1.
    const bool again = pressed && last.object == pressed && now - last.time < kMultiClickTime;
    last = {pressed, now, again ? last.clickCount + 1 : 1};
    return last.clickCount;
}

void PointerDispatcher::Down(int pointerId, Vector2 position) {
    // Starts from a blank gesture even if this id is still in the map.
    Gesture& gesture = gestures_[pointerId] = {};
    PointerEventData& data = gesture.data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = position;
    GameObject* hit = Raycaster::Topmost(position);
    data.raycastTarget = hit;
    GameObject* pressed = ExecuteEvents::FindHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks must be remembered as pressed too, or Up would have
    // nothing to match the click against.
    if (!pressed) pressed = ExecuteEvents::FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.pointerDrag = FindDragHandler(hit);
    data.clickCount = CountClick(pointerId, pressed);
    ExecuteEvents::Execute<IPointerDownHandler>(pressed,
                                                [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    TracePointer("down", data, pressed);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerDispatcher::Move(int pointerId, Vector2 position) {
    const auto it = gestures_.find(pointerId);
    if (it == gestures_.end()) return;
    Gesture& gesture = it->second;
    PointerEventData& data = gesture.data;
    data.delta = position - data.position;
    // A repeated position stops here, so no drag is sent with a zero delta.
    if (data.delta == Vector2{}) return;
    data.position = position;
    data.raycastTarget = Raycaster::Topmost(position);
    // Travel is measured from the press, so small steps add up. A move of (6, 8) gives 36 + 64 =
    // 100, which reaches 10 * 10 and starts the drag; (6, 7) gives 85 and does not.
    const Vector2 moved = position - data.pressPosition;
    if (!data.dragging && data.pointerDrag &&
        moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold) {
        BeginDrag(gesture);
    }
    // A drag begun just above passes this test, so the same move delivers begin-drag and the first
    // drag.
    if (!data.dragging) return;
    GameObject* dragged = data.pointerDrag.get();
    if (!dragged) return;
    ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data); });
    TracePointer("drag", data, dragged);
}

void PointerDispatcher::BeginDrag(Gesture& gesture) {
    PointerEventData& data = gesture.data;
    GameObject* dragged = data.pointerDrag.get();
    ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    TracePointer("begin_drag", data, dragged);
    // Set after the call, so OnBeginDrag still sees dragging as false.
    data.dragging = true;
    // A drag taken over by something else (a scroll view under a button) ends the press: the button
    // gets its pointer-up now and no click.
    if (data.pointerPress == dragged) return;
    if (GameObject* pressed = data.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        TracePointer("up", data, pressed);
    }
    data.pointerPress = nullptr;
    // Up needs this flag besides the null pointerPress, since a press on empty space has no
    // pressed object either but still traces its up.
    gesture.pressHandedOver = true;
}

void PointerDispatcher::Up(int pointerId, Vector2 position) {
    const auto it = gestures_.find(pointerId);
    if (it == gestures_.end()) return;
    Gesture& gesture = it->second;
    PointerEventData& data = gesture.data;
    data.delta = position - data.position;
    data.position = position;
    data.raycastTarget = Raycaster::Topmost(position);
    if (!gesture.pressHandedOver) {
        GameObject* pressed = data.pointerPress.get();
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        TracePointer("up", data, pressed);
        // Searched from what is under the pointer now, so releasing elsewhere gives no click. A
        // child with only a down handler takes the press itself, and a click handler on its parent
        // then does not match.
        const GameObject* under = ExecuteEvents::FindHandler<IPointerClickHandler>(data.raycastTarget.get());
        if (pressed && pressed == under && !data.dragging) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            TracePointer("click", data, pressed);
        }
    }
    // An object both pressed and dragged gets pointer-up first, then end-drag, and no click.
    if (data.dragging) {
        if (GameObject* dragged = data.pointerDrag.get()) {
            ExecuteEvents::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
            TracePointer("end_drag", data, dragged);
        }
    }
    // Erased last, because data lives in this entry and Find can still return it while the
    // handlers run.
    gestures_.erase(it);
}

}  // namespace engine::ui
