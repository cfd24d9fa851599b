#pragma once

#include "engine/core/Component.h"

namespace RiloCore {

// Spins about its own z axis by a fixed number of degrees a frame: windmill blades, a sun.
class RotatingTransform : public engine::Component {
  public:
    void SetSpeed(float degreesPerFrame) { _speed = degreesPerFrame; }

  protected:
    void Update() override;

  private:
    float _speed = 0;
};

}  // namespace RiloCore
