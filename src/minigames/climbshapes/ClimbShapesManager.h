#pragma once

#include "engine/core/Ref.h"
#include "game/PlayfieldRoom.h"
#include "minigames/endgamecoop/TroopStagesGameBase.h"

namespace engine {
class RectTransform;
}

namespace ClimbShapes {

class ClimbShapesDragDropManager;

// The Climb shapes game's controller: when a stack's holes are all filled the chicks climb over it
// while the field scrolls on, and the next stack comes into view; after the third the chicks walk
// off into the co-op ending, which gives the third star.
class ClimbShapesManager : public Farm::TroopStagesGameBase {
  public:
    // Scene set-up. The drag and walkers managers share the controller's object and come before it.
    // The background's parent is the full-screen stage; room says what of the field must be seen.
    void SetScreen(engine::RectTransform* screen);
    void SetRoom(const Farm::PlayfieldRoom& room) { _room = room; }

    ClimbShapesDragDropManager* dragDropManager() const { return _dragDropManager.get(); }

  protected:
    void Awake() override;
    // Fits the stack between the progress bar and the panel, and the pieces' big pictures with it.
    void Start() override;

  private:
    engine::Ref<ClimbShapesDragDropManager> _dragDropManager;
    engine::Ref<engine::RectTransform> _screen;
    Farm::PlayfieldRoom _room;
};

}  // namespace ClimbShapes
