#pragma once

namespace engine {

// The easing curves a tween can follow: linear, and in, out and in-out of each family.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress at time t in [0, 1] (clamped): exactly 0 at 0 and 1 at 1. Back and elastic
// curves leave [0, 1] on the way.
float EaseValue(Ease ease, float t);

}  // namespace engine
