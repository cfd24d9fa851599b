#include "minigames/fixtractor/FixTractorDragDropItem.h"

#include "core/SoundManager.h"

namespace FixTractor {

void FixTractorDragDropItem::FitWithoutDrag(RiloCore::DropZone& dropZone) {
    SnapToDropZone(&dropZone, false);
    HideBubble();
}

void FixTractorDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(FIT_SOUND_EVENT, 0);
}

}  // namespace FixTractor
