#include "minigames/fixtractor/FixTractorDragActionManager.h"

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"

namespace FixTractor {

void FixTractorDragActionManager::Start() {
    // A frame later, so that the panel has taken its shown place first.
    RiloCore::Utils::ExecuteNextFrame(this, [this] {
        if (RiloCore::DragItemsPanel* panel = Panel()) panel->HideImmediately();
        DeactivateAllItems();
    });
}

}  // namespace FixTractor
