#pragma once

#include "engine/core/Ref.h"
#include "game/PlayfieldRoom.h"
#include "minigames/endgamecoop/CoopGameBase.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace RiloCore {
class MovingBackground;
}

namespace Farm {
class WalkersManager;
}

namespace ClimbShapes {

class ClimbShapesDragDropManager;

// The Climb shapes game's controller: when a stack's holes are all filled the chicks climb over it
// while the field scrolls on, and the next stack comes into view; after the third the chicks walk
// off into the co-op ending, which gives the third star.
class ClimbShapesManager : public Farm::CoopGameBase {
  public:
    static constexpr int LAST_STACK = 2;
    // The field scrolls left by this many units a frame while the chicks climb.
    static constexpr float SCROLL_SPEED = 3;

    // Scene set-up. The drag and walkers managers share the controller's object and come before it.
    // The background's parent is the full-screen stage; room says what of the field must be seen.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetMovingBackground(RiloCore::MovingBackground* background);
    void SetScreen(engine::RectTransform* screen);
    void SetRoom(const Farm::PlayfieldRoom& room) { _room = room; }

    ClimbShapesDragDropManager* dragDropManager() const { return _dragDropManager.get(); }
    Farm::WalkersManager* walkersManager() const { return _walkersManager.get(); }

  protected:
    void Awake() override;
    // Fits the stack between the progress bar and the panel, and the pieces' big pictures with it.
    void Start() override;

  private:
    void OnGroupCompleted(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<RiloCore::MovingBackground> _movingBackground;
    engine::Ref<ClimbShapesDragDropManager> _dragDropManager;
    engine::Ref<Farm::WalkersManager> _walkersManager;
    engine::Ref<engine::RectTransform> _screen;
    Farm::PlayfieldRoom _room;
};

}  // namespace ClimbShapes
