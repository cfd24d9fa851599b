/*
 * Links a hole to its piece; a later call replaces the link.
 */
#include "minigames/puzzle/PuzzleDropZone.h"

#include "minigames/puzzle/PuzzleDragDropItem.h"

namespace Puzzle {

void PuzzleDropZone::SetItem(PuzzleDragDropItem* item) {
    _item = item;
}

}  // namespace Puzzle
