#pragma once

#include "game/BubbleDragDropItem.h"

namespace Puzzle {

// A puzzle piece. In the panel it shows its own picture at a thumbnail scale inside a bubble; held
// and placed it shows the picture at the board's scale.
class PuzzleDragDropItem : public Farm::BubbleDragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr const char* SUCCESS_SOUND = "Picture Puzzle Success";
    static constexpr const char* NO_SUCCESS_SOUND = "Picture Puzzle No Success";

  protected:
    const char* PickUpSound() const override { return PICK_UP_SOUND; }
    void OnBeginSnapToDropZone(RiloCore::DropZone&) override { PlayClip(SUCCESS_SOUND); }
    void OnFailedToMatchDropZone() override { PlayClip(NO_SUCCESS_SOUND); }
};

}  // namespace Puzzle
