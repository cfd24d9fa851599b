#pragma once

#include "engine/core/Ref.h"
#include "minigames/endgamecoop/CoopGameBase.h"

namespace engine {
class GameObject;
}

namespace RiloCore {
class MovingBackground;
}

namespace Farm {
class WalkersManager;
}

namespace ClimbDownLogs {

class ClimbDownLogsDragDropManager;

// The Climb down logs game's controller: when a pile's gaps all hold their logs the chicks climb
// down it while the scenery scrolls on, and the next pile comes into view; after the third the
// chicks walk off into the co-op ending, which gives the third star.
class ClimbDownLogsManager : public Farm::CoopGameBase {
  public:
    static constexpr int LAST_PILE = 2;
    // The scenery scrolls left by this many units a frame while the chicks climb down.
    static constexpr float SCROLL_SPEED = 3;
    // From the chicks' arrival to the next pile in place and input open again, seconds.
    static constexpr float GROUP_TRANSITION_DURATION = 1;

    // Scene set-up. The drag and walkers managers share the controller's object and come before it.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetMovingBackground(RiloCore::MovingBackground* background);

    ClimbDownLogsDragDropManager* dragDropManager() const { return _dragDropManager.get(); }
    Farm::WalkersManager* walkersManager() const { return _walkersManager.get(); }

  protected:
    void Awake() override;

  private:
    void OnGroupCompleted(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<RiloCore::MovingBackground> _movingBackground;
    engine::Ref<ClimbDownLogsDragDropManager> _dragDropManager;
    engine::Ref<Farm::WalkersManager> _walkersManager;
};

}  // namespace ClimbDownLogs
