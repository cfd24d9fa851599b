/*
 * Narrows the stages manager to the puzzle's own type, null when it is another.
 */
#include "minigames/puzzle/PuzzleManager.h"

#include "minigames/puzzle/PuzzleDragDropManager.h"

namespace Puzzle {

PuzzleDragDropManager* PuzzleManager::dragDropManager() const {
    return dynamic_cast<PuzzleDragDropManager*>(stagesManager());
}

}  // namespace Puzzle
