/*
 * Fills the base manager's item and zone lists at run time, skipping nulls; an added item also
 * gets a link back to this manager.
 */
#include "minigames/crops/CropsDragDropManager.h"

#include "minigames/crops/CropsDragDropCrop.h"
#include "minigames/crops/CropsDropZone.h"

namespace Crops {

void CropsDragDropManager::AddItem(CropsDragDropCrop* item) {
    if (!item) return;
    _items.emplace_back(item);
    item->SetManager(this);
}

void CropsDragDropManager::AddDropZones(const std::vector<CropsDropZone*>& zones) {
    for (CropsDropZone* zone : zones)
        if (zone) _zones.emplace_back(zone);
}

}  // namespace Crops
