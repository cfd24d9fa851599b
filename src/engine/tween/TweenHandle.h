#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenSystem;
struct TweenValue;
enum class TweenValueKind;

// Sets up a started tween: `Tween::MoveLocal(o, to, 0.3).SetEase(Ease::OutBack).OnComplete(fn)`.
// Once the tween has ended (or when the start failed) the setters do nothing. A handle belongs to the
// world its tween was started in and must not outlive it.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}

    // 0 when the start failed.
    uint64_t id() const { return id_; }

    TweenHandle& SetEase(Ease ease);
    // Seconds before the tween begins; it reads its starting value when the delay is over.
    TweenHandle& SetDelay(double seconds);
    TweenHandle& SetName(std::string name);
    // There and back again counts as one loop, so a ping-pong ends where it began. -1: endless (it
    // never completes). Each way takes the tween's duration and follows its curve.
    TweenHandle& SetPingPong(int loops = -1);
    // Advances by unscaled instead of scaled game time.
    TweenHandle& SetUnscaledTime();
    // Runs in the frame the tween ends, in the tween phase; not when it is stopped or its target dies.
    TweenHandle& OnComplete(std::function<void()> onComplete);
    // Runs after every step with the ratio applied (the value is from + (to − from) · ratio).
    TweenHandle& OnUpdate(std::function<void(float ratio)> onUpdate);
    // Starts from this value instead of the one the target has when the tween begins. The type must
    // be the tween's own (a float for x, y, rotation and float values, ...).
    TweenHandle& From(float from);
    TweenHandle& From(Vector2 from);
    TweenHandle& From(Vector3 from);
    TweenHandle& From(Color from);

  private:
    TweenHandle& SetFrom(TweenValueKind kind, const TweenValue& from);

    TweenSystem* system_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace engine
