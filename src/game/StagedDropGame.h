#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/GameBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace RiloCore {
class DragDropManagerBase;
}

namespace Farm {

// The controller of a drop game in three stages, one group of its drop manager each: it fits the
// playfield to the screen, and when a group is complete it earns a star, hides the panel, lets the
// farmer cheer and offers the next group, until the game-over scene after the third. Input is
// blocked from each completed group until the next one has been offered for a moment.
class StagedDropGame : public GameBase {
  public:
    // From a completed stage to the next stage's panel.
    static constexpr double NEXT_STAGE_DELAY = 2.0;

    // Scene set-up. The controller shares its object with its drop manager, which comes first.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetScreen(engine::RectTransform* screen);
    void SetContent(engine::Transform* content);

    // Where the playfield's board may go on the screen: between the HUD at the top and the item
    // panel at the bottom, clear of the corner buttons at the sides. Without it the playfield only
    // covers the screen.
    struct BoardRoom {
        engine::Vector2 framedBoard;  // the board with its frame
        engine::Vector2 boardPlace;   // its centre from the playfield's
        float top = 0;                // kept free at the top for the progress bar
        float bottom = 0;             // kept free at the bottom for the panel
        float sides = 0;              // kept free at either side
        bool onPanel = false;         // the board sits just above the panel, not in the room's middle
    };
    void SetBoardRoom(const BoardRoom& room) { _boardRoom = room; }

  protected:
    StagedDropGame() = default;
    void Awake() override;
    // Fits the content to cover the screen and the panel's big pictures with it. Overrides call this.
    void Start() override;
    // From the last completed stage to the game-over scene.
    virtual double GameOverDelay() const { return NEXT_STAGE_DELAY; }

    RiloCore::DragDropManagerBase* stagesManager() const { return _stagesManager.get(); }

  private:
    void OnGroupCompleted(int group);
    void SetClickBlockerActive(bool active);
    float KeepBoardInItsRoom(float scale);

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<engine::RectTransform> _screen;
    engine::Ref<engine::Transform> _content;
    engine::Ref<RiloCore::DragDropManagerBase> _stagesManager;
    BoardRoom _boardRoom;
};

}  // namespace Farm
