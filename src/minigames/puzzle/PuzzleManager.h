#pragma once

#include "engine/core/Ref.h"
#include "game/GameBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Puzzle {

class PuzzleDragDropManager;

// The Puzzle game's controller: it fits the boards to the screen and moves from board to board as
// each is completed, with a star each, until the game-over scene.
class PuzzleManager : public Farm::GameBase {
  public:
    // From the last completed board to the game-over scene.
    static constexpr double GAME_OVER_DELAY = 2.5;
    // From a completed board to the next one's panel.
    static constexpr double NEXT_BOARD_DELAY = 2.0;

    // Scene set-up. The controller shares its object with the PuzzleDragDropManager.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetScreen(engine::RectTransform* screen);
    void SetContent(engine::Transform* content);

    PuzzleDragDropManager* dragDropManager() const { return _dragDropManager.get(); }

  protected:
    void Awake() override;
    void Start() override;
    // This game has music and no ambience.
    void StartAmbientSound() override {}

  private:
    void OnGroupCompleted(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<engine::RectTransform> _screen;
    engine::Ref<engine::Transform> _content;
    engine::Ref<PuzzleDragDropManager> _dragDropManager;
};

}  // namespace Puzzle
