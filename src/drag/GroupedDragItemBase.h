#pragma once

#include "drag/DragItemBase.h"
#include "drag/MatchIdentity.h"

namespace RiloCore {

// An item that matches zones: what it is (ID) and the stage in which it is offered (Group).
class GroupedDragItemBase : public DragItemBase, public MatchIdentity {
  protected:
    GroupedDragItemBase() = default;
};

}  // namespace RiloCore
