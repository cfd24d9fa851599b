/*
 * Opens the game with only the items of group 0 shown.
 */
#include "minigames/matchtools/MatchToolsDragDropManager.h"

namespace MatchTools {

void MatchToolsDragDropManager::Start() {
    ShowOnlyItemsOfGroup(0);
}

}  // namespace MatchTools
