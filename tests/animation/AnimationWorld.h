#pragma once

#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenSystem.h"

namespace animtest {

// A test world with tweens. A call made between frames starts tweens that have moved by exactly
// k/60 s after k steps.
class AnimationWorld : public farmtest::TestWorld {
  public:
    AnimationWorld() : tweens_(engine::TweenSystem::Install(world())) {}
    engine::TweenSystem& tweens() { return tweens_; }

  private:
    engine::TweenSystem& tweens_;
};

// A component with nothing to do, to host routines.
class Host : public engine::Component {};

// Keeps each frame's value of something, after every step.
template <class Read>
std::vector<float> Sample(farmtest::TestWorld& w, int frames, Read read) {
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) {
        w.Step();
        values.push_back(read());
    }
    return values;
}

}  // namespace animtest
