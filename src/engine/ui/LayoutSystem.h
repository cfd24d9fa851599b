#pragma once

#include "engine/core/System.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
class World;
}

namespace engine::ui {

// The frame's layout pass: fits root canvases to the screen, then runs every enabled fitter and
// layout group of the loaded scenes.
class LayoutSystem : public System {
  public:
    // The world's layout system, installed for the layout phase unless it is there already.
    static LayoutSystem& Install(World& world);

    void RunPhase(FramePhase phase) override;

  private:
    LayoutPlan plan_;
};

}  // namespace engine::ui
