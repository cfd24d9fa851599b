#pragma once

#include <string_view>

#include "animation/IAnimateable.h"
#include "animation/IFillable.h"
#include "animation/IGroupFadable.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace RiloCore {

// Ready-made motions for scene objects: fades, pops, moves, a shake and a fill, all handed to the
// tween engine. Times and delays are in seconds. The alpha of an object is that of its UI graphic;
// an object without one has no alpha, so its fades change nothing. A missing object is logged and
// left alone.
class AnimationUtils {
  public:
    using IAnimateable = RiloCore::IAnimateable;
    using IFillable = RiloCore::IFillable;
    using IGroupFadable = RiloCore::IGroupFadable;

    AnimationUtils() = delete;

    // Sideways back and forth around where the object is; the caller starts the routine.
    static engine::Routine Shake(engine::GameObject* gObj, int shakes, float shakeSize);
    // Runs the shake on the object's first component after its transform.
    static void AnimateShake(engine::GameObject* gObj, int shakes = 6, float shakeSize = 20);

    static void AnimateFade(engine::GameObject* obj, float startFrom = 0, float to = 1, float delay = 0,
                            float time = 0.2f);
    static void AnimateFade(IGroupFadable* groupFadable, float startFrom = 0, float to = 1, float delay = 0,
                            float time = 0.2f);
    // Fades in while rising back from offsetY below to where the object is now.
    static void AnimateFadeUp(engine::GameObject* obj, float delay = 0, float startFrom = 0.5f,
                              float offsetY = -50, float time = 0.7f, float to = 1);
    // Fades in while moving from where the object is to endPos.
    static void AnimateFadeUp(engine::GameObject* obj, engine::Vector3 endPos, bool islocal = false,
                              float delay = 0, float startFrom = 0.5f, float time = 0.7f, float to = 1);
    static void AnimateFadeUp(IGroupFadable* groupFadable, float delay = 0, float startFrom = 0.5f,
                              float offsetY = -50, float time = 0.7f, float to = 1);

    // Both stop the object's running tweens first.
    static void AnimatePopOut(engine::GameObject* obj, float delay = 0, float time = 0.7f,
                              float startFrom = 1, float to = 0);
    static void AnimatePopIn(engine::GameObject* obj, float delay = 0, float time = 0.7f, float startFrom = 0,
                             float to = 1);
    static void AnimateBounceIn(engine::GameObject* obj, float startFrom = 0, float time = 0.7f,
                                float to = 1);
    static void AnimateQuartOut(engine::GameObject* obj, float goTo = 0, float time = 0.7f, float from = 1);

    static void AnimateMoveTo(engine::GameObject* obj, engine::Vector3 pos, float time = 1);
    static void AnimateMoveToLocal(engine::GameObject* obj, engine::Vector3 position, float time = 1);

    // Runs for 2 s per whole fill: |to - from| * 2.
    static void AnimateFillAmount(IFillable* fillable, float from, float to, float delay = 0);

    static void StopAnimations(engine::GameObject* obj);

  private:
    static bool IsMissing(const engine::GameObject* obj, std::string_view operation);
    static engine::GameObject* TargetOf(IAnimateable* animateable, std::string_view operation);
};

}  // namespace RiloCore
