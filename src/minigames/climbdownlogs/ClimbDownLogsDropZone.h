#pragma once

#include "drag/DropZone.h"
#include "engine/core/Ref.h"
#include "minigames/climbdownlogs/ClimbDownLogsDragDropItem.h"

namespace ClimbDownLogs {

// A gap of a log pile; it carries the log that belongs in it until the game hands the log to the
// panel.
class ClimbDownLogsDropZone : public RiloCore::DropZone {
  public:
    // Scene set-up.
    void SetItem(ClimbDownLogsDragDropItem* item) { _item = item; }
    ClimbDownLogsDragDropItem* Item() const { return _item.get(); }

  private:
    engine::Ref<ClimbDownLogsDragDropItem> _item;
};

}  // namespace ClimbDownLogs
