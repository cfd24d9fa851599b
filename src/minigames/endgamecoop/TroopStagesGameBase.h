#pragma once

#include "engine/core/Ref.h"
#include "minigames/endgamecoop/CoopGameBase.h"

namespace engine {
class GameObject;
}

namespace RiloCore {
class DragDropManagerBase;
class MovingBackground;
}  // namespace RiloCore

namespace Farm {

class WalkersManager;

// The base of the games whose troop crosses each stage the child completes: a completed stage (of
// the first two) earns a star, the troop sets off along the stage's path while the scenery scrolls
// left, and when it has arrived the scenery settles on the next stage, whose items come in. After
// the last stage the troop walks off into the co-op ending, which gives the third star.
class TroopStagesGameBase : public CoopGameBase {
  public:
    static constexpr int LAST_STAGE = 2;
    // The scenery scrolls left by this many units a frame while the troop walks.
    static constexpr float SCROLL_SPEED = 3;

    // Scene set-up.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetMovingBackground(RiloCore::MovingBackground* background);

    WalkersManager* walkersManager() const { return _walkersManager.get(); }

  protected:
    TroopStagesGameBase() = default;

    // From the derived controller's Awake: the drag manager of the stages, which like the walkers
    // manager shares the controller's object. A missing one is logged and the game stays still.
    void SetUpStages(RiloCore::DragDropManagerBase* stages);
    // Seconds from the troop's arrival to the next stage in place and input open again.
    virtual float StageTransitionDuration() const { return static_cast<float>(GetGroupTransitionDuration()); }
    // Seconds from a completed stage to the troop setting off.
    virtual double SetOffDelay() const { return 0; }

    RiloCore::MovingBackground* movingBackground() const { return _movingBackground.get(); }

  private:
    void OnGroupCompleted(int group);
    void SendTroopOn(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<RiloCore::MovingBackground> _movingBackground;
    engine::Ref<RiloCore::DragDropManagerBase> _stages;
    engine::Ref<WalkersManager> _walkersManager;
};

}  // namespace Farm
