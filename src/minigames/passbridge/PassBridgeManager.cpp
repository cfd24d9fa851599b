/*
 * Finds the drag-drop manager on its own game object and sets up the stages with it.
 */
#include "minigames/passbridge/PassBridgeManager.h"

#include "minigames/passbridge/PassBridgeDragDropManager.h"

namespace PassBridge {

void PassBridgeManager::Awake() {
    _dragDropManager = GetComponent<PassBridgeDragDropManager>();
    SetUpStages(_dragDropManager.get());
}

}  // namespace PassBridge
