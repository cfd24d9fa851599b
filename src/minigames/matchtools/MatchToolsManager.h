#pragma once

#include "engine/core/Ref.h"
#include "game/GameBase.h"
#include "game/PlayfieldRoom.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace RiloCore {
class MovingBackground;
}

namespace MatchTools {

class MatchToolsDragDropManager;

// The Match tools game's controller: a wall with all its tools hung is a star; the farmer cheers,
// and 3 s later the next wall slides in with its tools (input blocked while it slides). The third
// wall ends the game 2.5 s after its last tool, without the farmer. Music, no ambience.
class MatchToolsManager : public Farm::GameBase {
  public:
    static constexpr double NEXT_WALL_DELAY = 3.0;
    static constexpr double GAME_OVER_DELAY = 2.5;

    // Scene set-up. The drag manager shares the controller's object and comes before it. The
    // background's parent is the full-screen stage; room says what of the landscape must be seen.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetMovingBackground(RiloCore::MovingBackground* background);
    void SetScreen(engine::RectTransform* screen);
    void SetRoom(const Farm::PlayfieldRoom& room) { _room = room; }

    MatchToolsDragDropManager* dragDropManager() const { return _dragDropManager.get(); }

  protected:
    void Awake() override;
    // Fits the wall between the progress bar and the panel, and the tools' big pictures with it.
    void Start() override;
    void StartAmbientSound() override {}

  private:
    void OnGroupCompleted(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<RiloCore::MovingBackground> _movingBackground;
    engine::Ref<MatchToolsDragDropManager> _dragDropManager;
    engine::Ref<engine::RectTransform> _screen;
    Farm::PlayfieldRoom _room;
};

}  // namespace MatchTools
