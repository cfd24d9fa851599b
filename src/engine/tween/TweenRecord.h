#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class GameObject;

// What one step did to a tween.
enum class TweenProgress { Waiting, Moving, Finished };

// One tween in flight: its settings, and where it is in its delay, its legs and its curve.
struct TweenRecord {
    enum class State { Running, Completed, Stopped };

    uint64_t id = 0;
    int64_t startFrame = 0;
    State state = State::Running;

    TweenProperty property = TweenProperty::LocalPosition;
    Ref<GameObject> target;
    bool bound = false;                             // has a target; dropped once the target is destroyed
    TweenValueKind kind = TweenValueKind::Vector3;  // of from and to
    TweenValue from, to;
    bool explicitFrom = false;
    bool relative = false;  // `to` is an amount added to where the tween begins
    Ease ease = Ease::OutExpo;
    double duration = 0;
    double delay = 0;
    int legsLeft = 0;  // after the current one; negative for an endless ping-pong
    bool unscaledTime = false;
    std::string name;
    std::function<void(const TweenValue&)> onValue;  // value tweens
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    bool begun = false;  // the delay is over and from is known
    bool forward = true;
    double elapsed = 0;  // in the delay until begun, then in the current leg
    float ratio = 0;     // where the last step left it: from is 0, to is 1

    // Ping-pong loops, each there and back again; negative for endless, 0 for none.
    void SetPingPong(int loops);
    // Adds a frame's time and moves the ratio on. The first step past the delay reads from off the
    // target.
    TweenProgress Advance(double delta);
};

}  // namespace engine
