#pragma once

#include "drag/MatchIdentity.h"
#include "engine/core/Component.h"

namespace RiloCore {

// A place of the scene that takes items: what belongs there (ID) and the stage it is part of (Group).
class ZoneBase : public engine::Component, public MatchIdentity {
  protected:
    ZoneBase() = default;
};

}  // namespace RiloCore
