/*
 * Queues a whole pass of scale tweens up front, then sleeps until the pass is over and queues the
 * next.
 */
#include "animation/SequencedScaleTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Farm {

engine::Routine SequencedScaleTweens::Run(engine::GameObject* obj, std::vector<ScaleTween> tweens) {
    const engine::Ref<engine::GameObject> target = obj;
    while (target) {
        double delay = 0;
        for (const ScaleTween& step : tweens) {
            // Steps of 0.5 s and 0.3 s get delays 0 and 0.5, and the pass waits 0.8 s.
            engine::Tween::Scale(target.get(), {step.scale.x, step.scale.y, 1}, step.duration)
                .SetDelay(delay)
                .SetEase(engine::Ease::Linear);
            delay += step.duration;
        }
        co_await engine::WaitForSeconds{delay};
    }
}

void SequencedScaleTweens::Start() {
    StartRoutine(Run(gameObject(), tweens));
}

}  // namespace Farm
