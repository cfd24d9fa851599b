/*
 * Turns the static tween calls into records and hands them to the TweenSystem of the current
 * world. Tweens of an object's property and tweens of a plain value each pass through one
 * template, which checks the arguments, finds the system and fills the record before Start
 * receives it. A failed check returns an empty handle. Stopping and querying look the system up in
 * the same way, and no tween state is kept here.
 */
#include "engine/tween/Tween.h"

#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// Asks for the current world only if one exists. A missing world and a missing system are logged
// here with the same message, so callers need only test for null.
TweenSystem* Installed() {
    TweenSystem* system = World::exists() ? World::current().GetSystem<TweenSystem>() : nullptr;
    if (!system) Log::Error("Tweens are not installed in this world");
    return system;
}

bool IsValidDuration(double duration) {
    // NaN fails this comparison too, so it is refused along with negative durations.
    if (duration >= 0) return true;
    Log::Error("A tween's duration must be zero or more seconds");
    return false;
}

// The type of the end value sets the record's kind, which TweenHandle::From later compares with
// the type of a given start. Each failed check returns at once, so a bad call logs one error from
// here. No starting value is set, so the record does not count as having an explicit one.
template <class T>
TweenHandle StartOn(GameObject* target, TweenProperty property, T to, double duration,
                    bool relative = false) {
    if (!target) {
        Log::Error("A tween needs a target object");
        return {};
    }
    if (!IsValidDuration(duration)) return {};
    TweenSystem* system = Installed();
    if (!system) return {};
    TweenRecord tween;
    tween.property = property;
    tween.target = target;
    tween.bound = true;
    tween.kind = KindOf(to);
    tween.to = TweenValue::Of(to);
    tween.relative = relative;
    tween.duration = duration;
    return system->Start(std::move(tween));
}

// Picks the accessor at compile time. Any type not named above the last branch is read as a color,
// so a new value type needs a branch of its own here.
template <class T>
T Unwrap(const TweenValue& v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.AsFloat();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return v.AsVector2();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return v.AsVector3();
    } else {
        return v.AsColor();
    }
}

template <class T>
TweenHandle StartValue(GameObject* owner, T from, T to, double duration, std::function<void(T)> onValue) {
    if (!onValue) {
        Log::Error("A value tween needs a callback");
        return {};
    }
    if (!IsValidDuration(duration)) return {};
    TweenSystem* system = Installed();
    if (!system) return {};
    TweenRecord tween;
    tween.property = TweenProperty::Value;
    tween.target = owner;
    // Remembers whether there was an owner at the start, so a tween begun without one can be told
    // apart from one that had an owner.
    tween.bound = owner != nullptr;
    tween.kind = KindOf(from);
    tween.from = TweenValue::Of(from);
    // A plain value has no object property to read a start from, so the start is always the one
    // passed in.
    tween.explicitFrom = true;
    tween.to = TweenValue::Of(to);
    tween.duration = duration;
    // Wraps the typed callback in one that takes a TweenValue, so the record needs a single
    // callback type for all kinds. T is also the type that set the kind and both ends, so Unwrap
    // reads back what was stored.
    tween.onValue = [onValue = std::move(onValue)](const TweenValue& v) { onValue(Unwrap<T>(v)); };
    return system->Start(std::move(tween));
}
}  // namespace

TweenHandle Tween::Move(GameObject* target, Vector3 to, double duration) {
    return StartOn(target, TweenProperty::Position, to, duration);
}

TweenHandle Tween::MoveLocal(GameObject* target, Vector3 to, double duration) {
    return StartOn(target, TweenProperty::LocalPosition, to, duration);
}

TweenHandle Tween::MoveLocalX(GameObject* target, float to, double duration) {
    return StartOn(target, TweenProperty::LocalX, to, duration);
}

TweenHandle Tween::MoveLocalY(GameObject* target, float to, double duration) {
    return StartOn(target, TweenProperty::LocalY, to, duration);
}

TweenHandle Tween::MoveBy(GameObject* target, Vector3 amount, double duration) {
    // The last argument marks the end value as an amount: (0, 2, 0) for an object that begins at
    // local (1, 1, 0) leads to (1, 3, 0).
    return StartOn(target, TweenProperty::LocalPosition, amount, duration, true);
}

TweenHandle Tween::Scale(GameObject* target, Vector3 to, double duration) {
    return StartOn(target, TweenProperty::LocalScale, to, duration);
}

TweenHandle Tween::RotateZ(GameObject* target, float degrees, double duration) {
    // The angle is a plain float, so a starting angle must come through From(float); a vector is
    // refused.
    return StartOn(target, TweenProperty::LocalRotation, degrees, duration);
}

TweenHandle Tween::Value(GameObject* owner, float from, float to, double duration,
                         std::function<void(float)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

TweenHandle Tween::Value(GameObject* owner, Vector2 from, Vector2 to, double duration,
                         std::function<void(Vector2)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

TweenHandle Tween::Value(GameObject* owner, Vector3 from, Vector3 to, double duration,
                         std::function<void(Vector3)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

TweenHandle Tween::Value(GameObject* owner, Color from, Color to, double duration,
                         std::function<void(Color)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

void Tween::Stop(uint64_t id) {
    // Without an installed system this logs an error and stops nothing.
    if (TweenSystem* system = Installed()) system->Stop(id);
}

void Tween::Stop(GameObject* target) {
    if (TweenSystem* system = Installed()) system->Stop(target);
}

void Tween::Stop(GameObject* target, std::string_view name) {
    if (TweenSystem* system = Installed()) system->Stop(target, name);
}

bool Tween::IsTweening(GameObject* target) {
    TweenSystem* system = Installed();
    // Without a system the answer is false, and Installed has logged the error.
    return system && system->IsTweening(target);
}

bool Tween::IsTweening(GameObject* target, std::string_view name) {
    TweenSystem* system = Installed();
    return system && system->IsTweening(target, name);
}

}  // namespace engine
