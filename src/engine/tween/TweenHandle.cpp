/*
 * Adjusts a tween after it has been started. Each setter looks the record up again by id, and if
 * there is no system or no such record it changes nothing and reports no error. The handle is
 * returned in every case, so a chain of calls works even on the empty handle of a failed start.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/services/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// Accepts a null system, as in an empty handle. Callers use the record within the one call and do
// not keep the pointer.
TweenRecord* Running(TweenSystem* system, uint64_t id) {
    return system ? system->Find(id) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* tween = Running(system_, id_)) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    TweenRecord* tween = Running(system_, id_);
    if (!tween) return *this;
    // Written as a negated test so that NaN is refused too. A refused value leaves the earlier
    // delay in place.
    if (!(seconds >= 0)) {
        Log::Error("A tween's delay must be zero or more seconds");
        return *this;
    }
    tween->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetName(std::string name) {
    if (TweenRecord* tween = Running(system_, id_)) tween->name = std::move(name);
    return *this;
}

TweenHandle& TweenHandle::SetPingPong(int loops) {
    if (TweenRecord* tween = Running(system_, id_)) tween->SetPingPong(loops);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime() {
    if (TweenRecord* tween = Running(system_, id_)) tween->unscaledTime = true;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
    // A tween holds one completion callback: a second call replaces the first.
    if (TweenRecord* tween = Running(system_, id_)) tween->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void(float ratio)> onUpdate) {
    if (TweenRecord* tween = Running(system_, id_)) tween->onUpdate = std::move(onUpdate);
    return *this;
}

TweenHandle& TweenHandle::From(float from) {
    return SetFrom(KindOf(from), TweenValue::Of(from));
}
TweenHandle& TweenHandle::From(Vector2 from) {
    return SetFrom(KindOf(from), TweenValue::Of(from));
}
TweenHandle& TweenHandle::From(Vector3 from) {
    return SetFrom(KindOf(from), TweenValue::Of(from));
}
TweenHandle& TweenHandle::From(Color from) {
    return SetFrom(KindOf(from), TweenValue::Of(from));
}

// Refuses a start of another kind and leaves the record as it was. A tween from MoveLocalX has a
// float end value, so From(Vector3) on it is logged and ignored.
TweenHandle& TweenHandle::SetFrom(TweenValueKind kind, const TweenValue& from) {
    TweenRecord* tween = Running(system_, id_);
    if (!tween) return *this;
    if (kind != tween->kind) {
        Log::Error("A tween's starting value must have the type of its end value");
        return *this;
    }
    tween->from = from;
    // Marks the start as given, as opposed to one read from the object when the tween begins.
    tween->explicitFrom = true;
    return *this;
}

}  // namespace engine
