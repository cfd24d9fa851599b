/*
 * Starts the tweens that fade, move, scale, shake or fill an object, and returns while they run
 * on. Each entry point first makes sure there is an object, and otherwise logs an error and does
 * nothing. Where an effect has a start value, it is applied at once, before any delay, so the
 * object waits in its starting state. Graphics have their alpha tweened directly, while group
 * fades and fills pass each value to a callback on the receiver. The pops stop the object's
 * running tweens first; the shake does so only near its end.
 */
#include "animation/AnimationUtils.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace RiloCore {

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

constexpr double SHAKE_STEP = 0.03;

// An object without a Graphic is left unchanged and nothing is logged; FadeAlpha treats it the
// same way.
void SetAlpha(GameObject* obj, float alpha) {
    if (auto* graphic = obj->GetComponent<engine::ui::Graphic>()) graphic->color.a = alpha;
}

void FadeAlpha(GameObject* obj, float to, float delay, float time) {
    if (auto* graphic = obj->GetComponent<engine::ui::Graphic>()) {
        engine::ui::UiTween::AlphaOf(graphic, to, time).SetDelay(delay).SetEase(Ease::Linear);
    }
}

// A receiver that is a runtime object may go before the tween's owner does; then it hears no more.
template <class Receiver>
std::function<void(float)> Report(Receiver* receiver, void (Receiver::*onValue)(float)) {
    // A receiver that is no engine::Object has no life token and is called unchecked, so it must
    // outlive the tween.
    auto* object = dynamic_cast<engine::Object*>(receiver);
    std::shared_ptr<bool> alive = object ? object->lifeToken() : nullptr;
    // The token is captured by shared pointer, so the flag can still be read after the receiver is
    // gone.
    return [receiver, onValue, alive](float value) {
        if (!alive || *alive) (receiver->*onValue)(value);
    };
}

void FadeGroup(IGroupFadable* fadable, GameObject* owner, float startFrom, float to, float delay,
               float time) {
    // Sent now because the tween waits out its delay first; without it the receiver would show its
    // old value until then.
    fadable->OnUpdateCanvasGroupFade(startFrom);
    Tween::Value(owner, startFrom, to, time, Report(fadable, &IGroupFadable::OnUpdateCanvasGroupFade))
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

// Puts the object offsetY lower and moves it back up to where it was.
void RiseBack(GameObject* obj, float offsetY, float delay, float time) {
    engine::Transform* transform = obj->transform();
    // The end is wherever the object stands at the time of the call, so it must be read before the
    // shift. With offsetY -50, a local y of 200 starts at 150 and returns to 200.
    const Vector3 end = transform->position();
    transform->SetLocalPosition(transform->localPosition() + Vector3{0, offsetY, 0});
    Tween::Move(obj, end, time).SetDelay(delay).SetEase(Ease::OutCubic);
}

void ScaleFromTo(GameObject* obj, float from, float to, float toZ, float time, float delay, Ease ease) {
    // The z scale starts at 0 whatever from is; toZ decides whether it grows to 1, as in the pops,
    // or stays 0.
    obj->transform()->SetLocalScale({from, from, 0});
    Tween::Scale(obj, {to, to, toZ}, time).SetDelay(delay).SetEase(ease);
}

// Takes the first in component order that is not a Transform or derived from it, or null when
// there is no other.
engine::Component* FirstComponentAfterTransform(const GameObject& obj) {
    for (const auto& component : obj.components()) {
        if (!dynamic_cast<engine::Transform*>(component.get())) return component.get();
    }
    return nullptr;
}

}  // namespace

// True means the caller must return; the operation name goes into the log so that the failing call
// can be found.
bool AnimationUtils::IsMissing(const GameObject* obj, std::string_view operation) {
    if (obj) return false;
    engine::Log::Error("AnimationUtils." + std::string(operation) + " has no object to animate");
    return true;
}

// A null animateable and one that gives no object end the same way: one logged error and a null
// result.
GameObject* AnimationUtils::TargetOf(IAnimateable* animateable, std::string_view operation) {
    GameObject* obj = animateable ? animateable->GetGameObject() : nullptr;
    return IsMissing(obj, operation) ? nullptr : obj;
}

engine::Routine AnimationUtils::Shake(GameObject* gObj, int shakes, float shakeSize) {
    // The object may be destroyed during a wait, so the routine holds a Ref and tests it after
    // each one instead of using the raw pointer again.
    const engine::Ref<GameObject> target = gObj;
    if (IsMissing(gObj, "Shake")) co_return;
    const Vector3 start = target->transform()->localPosition();
    Tween::MoveLocal(target.get(), start + Vector3{-shakeSize, 0, 0}, SHAKE_STEP).SetEase(Ease::InOutSine);
    co_await engine::WaitForSeconds{SHAKE_STEP};
    if (!target) co_return;
    // From the left edge the object swings to the right edge and back. With x at 100 and shakeSize
    // 5 it goes to 95, then between 95 and 105.
    Tween::MoveBy(target.get(), {2 * shakeSize, 0, 0}, 2 * SHAKE_STEP).SetEase(Ease::InOutSine).SetPingPong();
    // Each swing one way takes 0.06 s and shakes counts these, not round trips. Four shakes wait
    // 0.24 s, and the steps out and back bring the whole to 0.30 s.
    co_await engine::WaitForSeconds{shakes * 2 * SHAKE_STEP};
    if (!target) co_return;
    // The swing is given no repeat count, so it is stopped here, before the move back would
    // compete with it. The stop is by object, not by tween, so it also reaches other animations on
    // it.
    Tween::Stop(target.get());
    // Returns to the saved position, not by an offset, so it does not matter where the swing was
    // cut off.
    Tween::MoveLocal(target.get(), start, SHAKE_STEP).SetEase(Ease::InOutSine);
}

void AnimationUtils::AnimateShake(GameObject* gObj, int shakes, float shakeSize) {
    if (IsMissing(gObj, "AnimateShake")) return;
    // The routine has to be started on a component, so an object that has only its transform
    // cannot shake this way.
    engine::Component* host = FirstComponentAfterTransform(*gObj);
    if (!host) {
        engine::Log::Error("AnimationUtils.AnimateShake needs a component on [" + gObj->name() +
                           "] to run on");
        return;
    }
    host->StartRoutine(Shake(gObj, shakes, shakeSize));
}

void AnimationUtils::AnimateFade(GameObject* obj, float startFrom, float to, float delay, float time) {
    if (IsMissing(obj, "AnimateFade")) return;
    SetAlpha(obj, startFrom);
    FadeAlpha(obj, to, delay, time);
}

void AnimationUtils::AnimateFade(IGroupFadable* groupFadable, float startFrom, float to, float delay,
                                 float time) {
    GameObject* obj = TargetOf(groupFadable, "AnimateFade");
    if (!obj) return;
    FadeGroup(groupFadable, obj, startFrom, to, delay, time);
}

void AnimationUtils::AnimateFadeUp(GameObject* obj, float delay, float startFrom, float offsetY, float time,
                                   float to) {
    if (IsMissing(obj, "AnimateFadeUp")) return;
    SetAlpha(obj, startFrom);
    RiseBack(obj, offsetY, delay, time);
    FadeAlpha(obj, to, delay, time);
}

void AnimationUtils::AnimateFadeUp(GameObject* obj, Vector3 endPos, bool islocal, float delay,
                                   float startFrom, float time, float to) {
    if (IsMissing(obj, "AnimateFadeUp")) return;
    SetAlpha(obj, startFrom);
    // endPos is relative to the parent when islocal is set, otherwise a world position. The move
    // starts from the object's present place, with no offset applied.
    auto move = islocal ? Tween::MoveLocal(obj, endPos, time) : Tween::Move(obj, endPos, time);
    move.SetDelay(delay).SetEase(Ease::OutCubic);
    FadeAlpha(obj, to, delay, time);
}

void AnimationUtils::AnimateFadeUp(IGroupFadable* groupFadable, float delay, float startFrom, float offsetY,
                                   float time, float to) {
    GameObject* obj = TargetOf(groupFadable, "AnimateFadeUp");
    if (!obj) return;
    RiseBack(obj, offsetY, delay, time);
    FadeGroup(groupFadable, obj, startFrom, to, delay, time);
}

void AnimationUtils::AnimatePopOut(GameObject* obj, float delay, float time, float startFrom, float to) {
    if (IsMissing(obj, "AnimatePopOut")) return;
    // Ends a pop still under way, so that two scale tweens do not pull at the object; its fades
    // and moves stop too.
    Tween::Stop(obj);
    ScaleFromTo(obj, startFrom, to, 1, time, delay, Ease::InBack);
}

void AnimationUtils::AnimatePopIn(GameObject* obj, float delay, float time, float startFrom, float to) {
    if (IsMissing(obj, "AnimatePopIn")) return;
    Tween::Stop(obj);
    ScaleFromTo(obj, startFrom, to, 1, time, delay, Ease::OutBack);
}

void AnimationUtils::AnimateBounceIn(GameObject* obj, float startFrom, float time, float to) {
    if (IsMissing(obj, "AnimateBounceIn")) return;
    // Running tweens are not stopped here, and the z scale stays 0 throughout.
    ScaleFromTo(obj, startFrom, to, 0, time, 0, Ease::OutBounce);
}

void AnimationUtils::AnimateQuartOut(GameObject* obj, float goTo, float time, float from) {
    if (IsMissing(obj, "AnimateQuartOut")) return;
    ScaleFromTo(obj, from, goTo, 0, time, 0, Ease::OutQuart);
}

void AnimationUtils::AnimateMoveTo(GameObject* obj, Vector3 pos, float time) {
    if (IsMissing(obj, "AnimateMoveTo")) return;
    Tween::Move(obj, pos, time).SetEase(Ease::OutCubic);
}

void AnimationUtils::AnimateMoveToLocal(GameObject* obj, Vector3 position, float time) {
    if (IsMissing(obj, "AnimateMoveToLocal")) return;
    Tween::MoveLocal(obj, position, time).SetEase(Ease::OutCubic);
}

void AnimationUtils::AnimateFillAmount(IFillable* fillable, float from, float to, float delay) {
    GameObject* obj = TargetOf(fillable, "AnimateFillAmount");
    if (!obj) return;
    fillable->OnUpdateFillAmount(from);
    // The time follows the distance at 2 seconds per unit: 0.25 to 0.75 takes 1 second, and so
    // does the way back, thanks to fabs. Equal values give a duration of 0.
    Tween::Value(obj, from, to, std::fabs(to - from) * 2.0, Report(fillable, &IFillable::OnUpdateFillAmount))
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

void AnimationUtils::StopAnimations(GameObject* obj) {
    if (IsMissing(obj, "StopAnimations")) return;
    // Group fades and fills end as well, since their value tweens are owned by the object.
    Tween::Stop(obj);
}

}  // namespace RiloCore
