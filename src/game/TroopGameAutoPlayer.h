#pragma once

#include "engine/core/Ref.h"
#include "game/DragGameAutoPlayer.h"

namespace Farm {

class WalkersManager;

// The built-in player of the games with a walking troop: it plays the drags as the generic player
// does, taps a standing chick now and then (which makes it jump), and sometimes plays a whole stage
// as fast as it can, so that a stage can end while the troop is still walking in.
class TroopGameAutoPlayer : public DragGameAutoPlayer {
  public:
    static constexpr float TAP_CHANCE = 0.25f;
    // Chosen again at the start of each stage.
    static constexpr float HURRY_CHANCE = 0.35f;

    // Scene set-up.
    void SetWalkers(WalkersManager* walkers) { _walkers = walkers; }

  protected:
    engine::Routine BeforeMove() override;

  private:
    engine::Routine TapAChick();

    engine::Ref<WalkersManager> _walkers;
    // Items and tools on offer before the last move: more of them now means a new stage.
    size_t _lastOffer = 0;
};

}  // namespace Farm
