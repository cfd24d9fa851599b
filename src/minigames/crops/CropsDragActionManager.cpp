/*
 * Picks beds by group, opens the stage with its panel and items hidden, and plays a group's sound
 * as its panel is about to show. The hiding waits for the frame after Start.
 */
#include "minigames/crops/CropsDragActionManager.h"

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/GroupedDragItemBase.h"
#include "minigames/crops/CropsFadingSoilBase.h"

namespace Crops {

std::vector<CropsFadingSoilBase*> CropsDragActionManager::GetSoilZones(int group) const {
    std::vector<CropsFadingSoilBase*> soils;
    for (const auto& entry : _zones) {
        // The cast also drops empty entries and zones that are not fading beds.
        auto* soil = dynamic_cast<CropsFadingSoilBase*>(entry.get());
        if (soil && soil->Group() == group) soils.push_back(soil);
    }
    return soils;
}

void CropsDragActionManager::Start() {
    RiloCore::Utils::ExecuteNextFrame(this, [this] {
        if (RiloCore::DragItemsPanel* panel = Panel()) panel->HideImmediately();
        DeactivateAllItems();
    });
}

void CropsDragActionManager::OnGroupPanelAboutToShow(int group) {
    // Other groups have no sound and return early.
    const char* sound = group == 1 ? SACK_SHOW_SOUND : group == 2 ? CAN_SHOW_SOUND : nullptr;
    if (!sound) return;
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(sound);
}

}  // namespace Crops
