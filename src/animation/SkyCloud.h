#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace RiloCore {

// A cloud that drifts left by a fixed amount a frame and starts again on the right once it has
// passed its end.
class SkyCloud : public engine::Component {
  public:
    // Scene set-up: units per frame, and the local x it wraps from and to.
    void SetSpeed(float speed) { _speed = speed; }
    void SetWrap(float startXPosition, float endXPosition);

  protected:
    void Start() override;
    void Update() override;

  private:
    float _speed = 0;
    float _startXPosition = 0;
    float _endXPosition = 0;
    engine::Vector3 _movingVector;
};

}  // namespace RiloCore
