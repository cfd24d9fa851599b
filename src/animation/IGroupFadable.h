#pragma once

#include "animation/IAnimateable.h"

namespace RiloCore {

// Takes the running alpha of a group fade.
class IGroupFadable : public IAnimateable {
  public:
    virtual void OnUpdateCanvasGroupFade(float value) = 0;
};

}  // namespace RiloCore
