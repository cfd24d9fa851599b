#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;

// Starts and stops tweens in the current world (which must have a TweenSystem installed).
//
// A tween begins to advance in the frame after it is started, by that frame's delta (scaled game
// time unless set otherwise), with the ease-out-expo curve unless set otherwise. It reads its
// starting value when it begins (after its delay). A 0.3 s tween started in frame N ends in frame
// N + 18; a tween of duration 0 ends in its first step. Completion callbacks run in the tween phase,
// in start order. A tween is dropped silently once its target is destroyed. Deactivating the target
// does not stop its tweens: they go on moving it while it is hidden. Stopping a tween leaves the
// value where it is and does not run its completion callback. Starting and stopping tweens from
// inside tween callbacks is safe.
//
// A null target, a negative duration or a missing value callback is logged and starts nothing.
class Tween {
  public:
    static TweenHandle Move(GameObject* target, Vector3 to, double duration);  // world position
    static TweenHandle MoveLocal(GameObject* target, Vector3 to, double duration);
    static TweenHandle MoveLocalX(GameObject* target, float to, double duration);
    static TweenHandle MoveLocalY(GameObject* target, float to, double duration);
    // Moves the local position by this amount from where it is when the tween begins.
    static TweenHandle MoveBy(GameObject* target, Vector3 amount, double duration);
    static TweenHandle Scale(GameObject* target, Vector3 to, double duration);       // local scale
    static TweenHandle RotateZ(GameObject* target, float degrees, double duration);  // local rotation

    // Calls onValue with the tweened value every step. With an owner the tween belongs to that
    // object: stopped with it, found by IsTweening, dropped when it is destroyed. Without one it runs
    // until it ends or is stopped by id.
    static TweenHandle Value(GameObject* owner, float from, float to, double duration,
                             std::function<void(float)> onValue);
    static TweenHandle Value(GameObject* owner, Vector2 from, Vector2 to, double duration,
                             std::function<void(Vector2)> onValue);
    static TweenHandle Value(GameObject* owner, Vector3 from, Vector3 to, double duration,
                             std::function<void(Vector3)> onValue);
    static TweenHandle Value(GameObject* owner, Color from, Color to, double duration,
                             std::function<void(Color)> onValue);

    static void Stop(uint64_t id);
    static void Stop(GameObject* target);
    static void Stop(GameObject* target, std::string_view name);
    // True while a tween of the object is running or waiting for its delay or its first frame.
    static bool IsTweening(GameObject* target);
    static bool IsTweening(GameObject* target, std::string_view name);
};

}  // namespace engine
