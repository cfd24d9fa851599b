#pragma once

#include "engine/core/Ref.h"
#include "minigames/endgamecoop/TroopStagesGameBase.h"

namespace ClimbDownLogs {

class ClimbDownLogsDragDropManager;

// The Climb down logs game's controller: when a pile's gaps all hold their logs the chicks climb
// down it while the scenery scrolls on, and the next pile comes into view; after the third the
// chicks walk off into the co-op ending, which gives the third star.
class ClimbDownLogsManager : public Farm::TroopStagesGameBase {
  public:
    // From the chicks' arrival to the next pile in place and input open again, seconds.
    static constexpr float GROUP_TRANSITION_DURATION = 1;

    ClimbDownLogsDragDropManager* dragDropManager() const { return _dragDropManager.get(); }

  protected:
    void Awake() override;
    float StageTransitionDuration() const override { return GROUP_TRANSITION_DURATION; }

  private:
    engine::Ref<ClimbDownLogsDragDropManager> _dragDropManager;
};

}  // namespace ClimbDownLogs
