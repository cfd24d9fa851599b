#pragma once

#include "drag/DragActionManagerBase.h"

namespace EndGameCoop {

// The co-op scene's tools and obstacles: the shovel with the mud, the saw with the log, the hammer
// with the ramp, all of one group.
class EndGameCoopDragActionManager : public RiloCore::DragActionManagerBase {};

}  // namespace EndGameCoop
