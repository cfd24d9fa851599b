/*
 * Adds sounds to the drag events of a tractor part, and a way to fit it with no drag. Each sound
 * is skipped when there is no sound manager.
 */
#include "minigames/fixtractor/FixTractorDragDropItem.h"

#include "core/SoundManager.h"

namespace FixTractor {

namespace {

void PlayOnce(const char* clip) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip, 1, 1, 0, false);
}

}  // namespace

void FixTractorDragDropItem::FitWithoutDrag(RiloCore::DropZone& dropZone) {
    SnapToDropZone(&dropZone, false);
    // No drag takes this part out of its bubble, so the bubble is hidden here.
    HideBubble();
}

void FixTractorDragDropItem::OnItemPointerDown() {
    Farm::BubbleDragDropItem::OnItemPointerDown();
    PlayOnce(PICK_UP_SOUND);
}

void FixTractorDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(FIT_SOUND_EVENT, 0);
}

void FixTractorDragDropItem::OnFailedToMatchDropZone() {
    PlayOnce(NO_FIT_SOUND);
}

}  // namespace FixTractor
