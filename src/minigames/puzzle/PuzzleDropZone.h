#pragma once

#include "drag/DropZone.h"
#include "engine/core/Ref.h"

namespace Puzzle {

class PuzzleDragDropItem;

// A hole in a board; it knows the piece that belongs in it.
class PuzzleDropZone : public RiloCore::DropZone {
  public:
    // Scene set-up.
    void SetItem(PuzzleDragDropItem* item);
    PuzzleDragDropItem* Item() const { return _item.get(); }

  private:
    engine::Ref<PuzzleDragDropItem> _item;
};

}  // namespace Puzzle
