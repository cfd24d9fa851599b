#pragma once

#include "engine/core/Math.h"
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
    // Where the board may go on the screen: between the HUD at the top and the item panel at the
    // bottom, clear of the corner buttons at the sides.
    struct BoardRoom {
        engine::Vector2 framedBoard;  // the board with its frame
        engine::Vector2 boardPlace;   // its centre from the playfield's
        float top = 0;                // kept free at the top for the progress bar
        float bottom = 0;             // kept free at the bottom for the panel
        float sides = 0;              // kept free at either side
    };

    // The playfield, fitted to cover the screen, then shrunk and moved where the board would reach
    // into the room of the HUD or the panel.
    void SetContent(engine::Transform* content, const BoardRoom& room);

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
    float KeepBoardInItsRoom(float scale);

    BoardRoom _boardRoom;
    engine::Ref<PuzzleDragDropManager> _dragDropManager;
};

}  // namespace Puzzle
