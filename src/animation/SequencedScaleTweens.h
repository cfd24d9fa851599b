#pragma once

#include <vector>

#include "animation/ScaleTween.h"
#include "engine/core/Component.h"

namespace Farm {

// Loops a list of scale steps on its own object from its first frame on.
class SequencedScaleTweens : public engine::Component {
  public:
    std::vector<ScaleTween> tweens;

    // Each pass schedules every step at once, one after another by delays, and waits for the
    // whole pass; it loops while the object lives. An empty list makes one empty pass a frame.
    static engine::Routine Run(engine::GameObject* obj, std::vector<ScaleTween> tweens);

  protected:
    void Start() override;
};

}  // namespace Farm
