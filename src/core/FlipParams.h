#pragma once

#include "engine/core/Component.h"

namespace RiloCore {

// What a child of a FlipLayout keeps when its layout is mirrored.
struct FlipParam {
    bool dontFlip = false;
    bool dontChangeAnchor = false;
    bool dontChangePivot = false;
    bool dontChangePosition = false;
};

class FlipParams : public engine::Component {
  public:
    FlipParam param;
};

}  // namespace RiloCore
