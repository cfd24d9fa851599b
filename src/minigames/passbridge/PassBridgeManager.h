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

namespace PassBridge {

class PassBridgeDragDropManager;

// The Pass bridge game's controller: when a bridge is mended the troop crosses it while the stream
// scrolls by, and the next bridge comes into view; after the third the troop walks off into the
// co-op ending, which gives the third star.
class PassBridgeManager : public Farm::CoopGameBase {
  public:
    static constexpr int LAST_BRIDGE = 2;
    // From a mended bridge to the troop setting off.
    static constexpr double SET_OFF_DELAY = 1.0;
    // The scenery scrolls left by this many units a frame while the troop crosses.
    static constexpr float SCROLL_SPEED = 3;

    // Scene set-up. The drag and walkers managers share the controller's object.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetMovingBackground(RiloCore::MovingBackground* background);

    PassBridgeDragDropManager* dragDropManager() const { return _dragDropManager.get(); }
    Farm::WalkersManager* walkersManager() const { return _walkersManager.get(); }

  protected:
    void Awake() override;

  private:
    void OnGroupCompleted(int group);
    void CrossBridge(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<RiloCore::MovingBackground> _movingBackground;
    engine::Ref<PassBridgeDragDropManager> _dragDropManager;
    engine::Ref<Farm::WalkersManager> _walkersManager;
};

}  // namespace PassBridge
