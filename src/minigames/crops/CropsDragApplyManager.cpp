/*
 * Opens the stage with the items of group 0 shown and reports where a group's beds stand.
 */
#include "minigames/crops/CropsDragApplyManager.h"

#include "drag/ApplyZoneBase.h"
#include "drag/DragItemsPanel.h"
#include "drag/GroupedDragItemBase.h"
#include "engine/core/Transform.h"

namespace Crops {

// Keyed by sibling index, so the result does not depend on zone-list order unless two beds share
// an index, when the later one wins.
std::map<int, engine::Vector3> CropsDragApplyManager::GetGroupItemsPositions(int group) const {
    std::map<int, engine::Vector3> positions;
    for (const auto& entry : _zones) {
        const auto* zone = dynamic_cast<const RiloCore::ApplyZoneBase*>(entry.get());
        if (zone && zone->Group() == group)
            positions[zone->transform()->GetSiblingIndex()] = zone->transform()->position();
    }
    return positions;
}

void CropsDragApplyManager::Start() {
    ShowOnlyItemsOfGroup(0);
}

}  // namespace Crops
