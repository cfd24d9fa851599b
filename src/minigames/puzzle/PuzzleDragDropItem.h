#pragma once

#include "game/BubbleDragDropItem.h"

namespace Puzzle {

// A puzzle piece, with the sounds of picking it up and of dropping it right or wrong.
class PuzzleDragDropItem : public Farm::BubbleDragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr const char* SUCCESS_SOUND = "Picture Puzzle Success";
    static constexpr const char* NO_SUCCESS_SOUND = "Picture Puzzle No Success";

  protected:
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;
};

}  // namespace Puzzle
