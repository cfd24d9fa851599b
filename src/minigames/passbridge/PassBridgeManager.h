#pragma once

#include "engine/core/Ref.h"
#include "minigames/endgamecoop/TroopStagesGameBase.h"

namespace PassBridge {

class PassBridgeDragDropManager;

// The Pass bridge game's controller: when a bridge is mended the troop crosses it while the stream
// scrolls by, and the next bridge comes into view; after the third the troop walks off into the
// co-op ending, which gives the third star.
class PassBridgeManager : public Farm::TroopStagesGameBase {
  public:
    // From a mended bridge to the troop setting off.
    static constexpr double SET_OFF_DELAY = 1.0;

    PassBridgeDragDropManager* dragDropManager() const { return _dragDropManager.get(); }

  protected:
    void Awake() override;
    double SetOffDelay() const override { return SET_OFF_DELAY; }

  private:
    engine::Ref<PassBridgeDragDropManager> _dragDropManager;
};

}  // namespace PassBridge
