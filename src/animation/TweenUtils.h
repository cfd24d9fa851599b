#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Farm {

class TweenUtils {
  public:
    TweenUtils() = delete;

    // A rotation sway: out to angle, `times` swings between -angle and +angle, back to 0, then
    // onFinish. Each swing takes swayDuration (the first and last half of it) plus one frame.
    // The caller starts the routine or waits for it.
    static engine::Routine Jiggle(engine::GameObject* obj, float angle, int times, float swayDuration,
                                  std::string tweenName = "", std::function<void()> onFinish = nullptr);
};

}  // namespace Farm
