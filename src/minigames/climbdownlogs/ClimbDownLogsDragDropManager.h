#pragma once

#include "drag/GroupedDropZonesDragDropManagerBase.h"

namespace ClimbDownLogs {

// The log piles: three of the scene's piles are played, in a random order; each gap's log goes to
// the panel at the start, pile by pile in the order of the gaps.
class ClimbDownLogsDragDropManager : public RiloCore::GroupedDropZonesDragDropManagerBase {
  public:
    static constexpr int VISIBLE_GROUPS_AMOUNT = 3;

  protected:
    void Start() override;

  private:
    void SendItemsToPanel();
};

}  // namespace ClimbDownLogs
