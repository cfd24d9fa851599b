#pragma once

#include "engine/core/Component.h"

namespace RiloCore {

// Gives its object a uniform scale chosen for the screen class, once, when it is created: the base
// scale of the orientation times the factor of the class. The scene sets the values; a value of 0 or
// less means "not set". A square screen leaves the scale alone.
class TransformScaler : public engine::Component {
  public:
    float _scaleWide = 0;
    float _scaleVeryWide = 0;
    float _scaleTall = 0;
    float _scaleVeryTall = 0;
    float _scaleDefaultLandscape = 1;
    float _scaleDefaultPortrait = 1;

    // Both ignore a scale that is not greater than 0.
    void SetScale(float scale);
    void ScaleBy(float scale);

  protected:
    void Awake() override;

  private:
    void FixScale();
};

}  // namespace RiloCore
