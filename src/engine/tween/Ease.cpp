/*
 * Evaluates easing curves by splitting the enum's position into a family and a shape. In holds a
 * formula for each family; EaseValue mirrors it for the out shape, and InOut joins two halves of
 * it, except for back and elastic. The ends are pinned to exactly 0 and 1 before a formula is
 * chosen, so rounding in the formulas cannot shift them.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

// After Linear the curves come in families of three: in, out, in-out.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };
enum class Shape { In, Out, InOut };

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // an overshoot of about 10 %
constexpr float kBackInOut = kBack * 1.525f;  // the in-out curve overshoots on each half
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

// Four parabolas with the same steepness, each shifted to its own low point. They meet at 1: at t
// = 2 / 2.75 the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float In(Family family, float t) {
    switch (family) {
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Expo:
            // At t = 0 the power alone would give 2^-10, about 0.001, instead of 0.
            return t == 0 ? 0 : std::exp2(10 * t - 10);
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Back:
            // Dips below 0 before it rises: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Family::Elastic:
            // At t = 1 the power is 1 and the sine is taken at -0.75 * 2 * pi / 3 = -pi / 2, so
            // the curve lands on 1.
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

float InOut(Family family, float t) {
    // Back and elastic have in-out curves of their own; the others join their in curve to its mirror.
    if (family == Family::Back) {
        const float u = 2 * t, v = 2 * t - 2;
        return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                        : (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
    }
    if (family == Family::Elastic) {
        const float wave = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
        return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
    }
    // Both halves give 0.5 at the middle. For Quad at t = 0.75 the second is 1 - 0.5^2 / 2 =
    // 0.875.
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN too
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // InOutCubic is 6 in the enum, so its index is 5: family 5 / 3 = 1 (Cubic), shape 5 % 3 = 2
    // (InOut).
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Shape>(index % 3)) {
        case Shape::In:
            return In(family, t);
        case Shape::Out:
            // The in curve turned by half a turn: OutQuad at 0.25 is 1 - 0.75^2 = 0.4375.
            return 1 - In(family, 1 - t);
        case Shape::InOut:
            return InOut(family, t);
    }
    return t;
}

static_assert(static_cast<int>(Ease::InOutBounce) == 3 * (static_cast<int>(Family::Bounce) + 1),
              "every family has in, out and in-out, in that order");

}  // namespace engine
