/*
 * Prepares the piles before play: groups are dealt out and the unused ones removed, then the
 * remaining piles' logs go to the panel and the first group's are shown.
 */
#include "minigames/climbdownlogs/ClimbDownLogsDragDropManager.h"

#include "drag/DragItemsPanel.h"
#include "drag/DropZonesGroup.h"
#include "minigames/climbdownlogs/ClimbDownLogsDropZone.h"

namespace ClimbDownLogs {

void ClimbDownLogsDragDropManager::Start() {
    CacheDropZonesGroupsPositions(VISIBLE_GROUPS_AMOUNT);
    RandomizeDropZonesGroups(VISIBLE_GROUPS_AMOUNT);
    FixDropZonesGroupsPositions(VISIBLE_GROUPS_AMOUNT);
    RemoveAndDestroyNotUsedGroup();
    SendItemsToPanel();
    RefreshDropZonesVisibility();
    ShowOnlyItemsOfGroup(0);
}

// It reads _dropZonesGroups, so it has to come after the removal, or logs of piles not played
// would be added too.
void ClimbDownLogsDragDropManager::SendItemsToPanel() {
    RiloCore::DragItemsPanel* panel = Panel();
    if (!panel) return;
    for (const auto& pile : _dropZonesGroups) {
        if (!pile) continue;
        for (const auto& zone : pile->DropZones()) {
            const auto* gap = dynamic_cast<const ClimbDownLogsDropZone*>(zone.get());
            if (gap && gap->Item()) panel->AddItem(gap->Item());
        }
    }
}

}  // namespace ClimbDownLogs
