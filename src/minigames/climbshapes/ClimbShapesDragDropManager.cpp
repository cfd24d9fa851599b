/*
 * Cuts the scene's groups of holes down to the three of one play at start, then offers the pieces
 * of group 0.
 */
#include "minigames/climbshapes/ClimbShapesDragDropManager.h"

#include "drag/DropZone.h"

namespace ClimbShapes {

void ClimbShapesDragDropManager::Start() {
    // The places are cached before the shuffle, since afterwards the order no longer tells which
    // places belonged to the first three groups.
    CacheDropZonesGroupsPositions(VISIBLE_GROUPS_AMOUNT);
    RandomizeDropZonesGroups(VISIBLE_GROUPS_AMOUNT);
    FixDropZonesGroupsPositions(VISIBLE_GROUPS_AMOUNT);
    RemoveAndDestroyNotUsedGroup();
    RefreshDropZonesVisibility();
    ShowOnlyItemsOfGroup(0);
}

void ClimbShapesDragDropManager::OnItemFitInsideDropZone(RiloCore::DragDropItem& item,
                                                         RiloCore::DropZone& dropZone) {
    dropZone.FadeImageOut();
    GroupedDropZonesDragDropManagerBase::OnItemFitInsideDropZone(item, dropZone);
}

}  // namespace ClimbShapes
