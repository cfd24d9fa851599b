#include "engine/tween/TweenRecord.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// As for routine waits: a span of t seconds ends in the first frame at least t − this later.
constexpr double kTimeEpsilon = 1e-6;

// The time left over once a span is over; a rounding error past its end is none, so that a turn or a
// start lands exactly on its value.
double Leftover(double elapsed, double span) {
    const double left = elapsed - span;
    return left < kTimeEpsilon ? 0 : left;
}
}  // namespace

void TweenRecord::SetPingPong(int loops) {
    legsLeft = loops < 0 ? -1 : (loops == 0 ? 0 : 2 * loops - 1);
}

TweenProgress TweenRecord::Advance(double delta) {
    elapsed += delta;
    if (!begun) {
        if (elapsed < delay - kTimeEpsilon) return TweenProgress::Waiting;
        elapsed = Leftover(elapsed, delay);
        begun = true;
        if (!explicitFrom && target) from = ReadProperty(property, *target->transform());
        if (relative) to = from + to;
    }
    while (elapsed >= duration - kTimeEpsilon) {
        if (legsLeft == 0) {
            ratio = forward ? 1.f : 0.f;
            return TweenProgress::Finished;
        }
        if (legsLeft > 0) --legsLeft;
        elapsed = Leftover(elapsed, duration);
        forward = !forward;
        // An endless zero-length ping-pong turns once a step.
        if (legsLeft < 0 && duration <= kTimeEpsilon) break;
    }
    const float progress = duration > kTimeEpsilon ? static_cast<float>(elapsed / duration) : 1.f;
    const float eased = EaseValue(ease, progress);
    ratio = forward ? eased : 1 - eased;
    return TweenProgress::Moving;
}

}  // namespace engine
