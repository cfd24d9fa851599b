/*
 * Sways an object by chaining rotation tweens, each followed by a wait for its duration and one
 * more frame. With angle 10, times 2 and swayDuration 0.2 it goes to 10, -10, 10, -10, 10 and 0,
 * which takes 1 s plus six frames.
 */
#include "animation/TweenUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"

namespace Farm {

engine::Routine TweenUtils::Jiggle(engine::GameObject* obj, float angle, int times, float swayDuration,
                                   std::string tweenName, std::function<void()> onFinish) {
    const engine::Ref<engine::GameObject> target = obj;
    if (!target) {
        engine::Log::Error("TweenUtils.Jiggle has no object to jiggle");
    } else {
        // Checks the target at every swing, since it can go during a wait; the waits then still
        // run and onFinish is still called.
        const auto swayTo = [&](float degrees, double duration) {
            if (target) {
                engine::Tween::RotateZ(target.get(), degrees, duration)
                    .SetEase(engine::Ease::Linear)
                    .SetName(tweenName);
            }
        };
        const double half = swayDuration * 0.5;
        swayTo(angle, half);
        co_await engine::WaitForSeconds{half};
        // The extra frame lets the tween reach its end before the next one starts on the same
        // rotation.
        co_await engine::NextFrame{};
        for (int i = 0; i < times; ++i) {
            swayTo(-angle, swayDuration);
            co_await engine::WaitForSeconds{swayDuration};
            co_await engine::NextFrame{};
            swayTo(angle, swayDuration);
            co_await engine::WaitForSeconds{swayDuration};
            co_await engine::NextFrame{};
        }
        swayTo(0, half);
        co_await engine::WaitForSeconds{half};
        co_await engine::NextFrame{};
    }
    // Callers clear their "playing" flags here, so it runs even when there was nothing to jiggle.
    if (onFinish) onFinish();
}

}  // namespace Farm
