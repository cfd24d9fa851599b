#pragma once

#include "animation/IAnimateable.h"

namespace RiloCore {

// Takes the running value of a fill animation.
class IFillable : public IAnimateable {
  public:
    virtual void OnUpdateFillAmount(float value) = 0;
};

}  // namespace RiloCore
