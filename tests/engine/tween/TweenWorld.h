#pragma once

#include "TestWorld.h"
#include "engine/tween/TweenSystem.h"

namespace farmtest {

// A test world with the tween system installed.
class TweenWorld : public TestWorld {
  public:
    TweenWorld() : system_(engine::TweenSystem::Install(world())) {}
    engine::TweenSystem& tweens() { return system_; }

  private:
    engine::TweenSystem& system_;
};

}  // namespace farmtest
