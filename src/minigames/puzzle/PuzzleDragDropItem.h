#pragma once

#include "drag/DragDropItem.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Puzzle {

// A puzzle piece. In the panel it shows its own picture at a thumbnail scale inside a bubble; held
// and placed it shows the picture at the board's scale.
class PuzzleDragDropItem : public RiloCore::DragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr const char* SUCCESS_SOUND = "Picture Puzzle Success";
    static constexpr const char* NO_SUCCESS_SOUND = "Picture Puzzle No Success";

    // Scene set-up.
    void SetThumbScale(float thumbScale) { _thumbScale = thumbScale; }
    // Shown behind the thumbnail, hidden while the piece is held.
    void SetBubble(engine::GameObject* bubble);

  protected:
    float GetBigImageAsThumbScale() const override { return _thumbScale; }
    void OnItemPointerDown() override;
    void OnBackToStartingPosition() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;

  private:
    float _thumbScale = 0.5f;
    engine::Ref<engine::GameObject> _bubble;
};

}  // namespace Puzzle
