/*
 * Hands the drag-drop manager found on its own object to the shared stage logic when it wakes.
 */
#include "minigames/climbdownlogs/ClimbDownLogsManager.h"

#include "minigames/climbdownlogs/ClimbDownLogsDragDropManager.h"

namespace ClimbDownLogs {

void ClimbDownLogsManager::Awake() {
    _dragDropManager = GetComponent<ClimbDownLogsDragDropManager>();
    SetUpStages(_dragDropManager.get());
}

}  // namespace ClimbDownLogs
