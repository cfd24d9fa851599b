/*
 * Gives the harvest piece its distance-based drop check, its scale and its reactions to being
 * picked up, placed or missed. The base class drives the drag and calls these hooks; the sounds
 * are skipped when no SoundManager exists.
 */
#include "minigames/cropstractor/CropsTractorDragDropItem.h"

#include "core/SoundManager.h"
#include "drag/DropZone.h"

namespace CropsTractor {

namespace {
constexpr float CHECK_DISTANCE = 100;
}

CropsTractorDragDropItem::CropsTractorDragDropItem() {
    SetDropCheckType(DropCheckType::Distance);
    SetDistanceToCheck(CHECK_DISTANCE);
}

void CropsTractorDragDropItem::Awake() {
    DragDropItem::Awake();
    ScaleBigImage(BIG_IMAGE_SCALE);
}

void CropsTractorDragDropItem::OnItemPointerDown() {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(PICK_SOUND);
}

void CropsTractorDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(PLACE_EVENT);
}

void CropsTractorDragDropItem::OnFitInsideDropZone(RiloCore::DropZone& dropZone) {
    // The place's picture gives way to the crop now lying there.
    dropZone.FadeImageOut();
}

void CropsTractorDragDropItem::OnFailedToMatchDropZone() {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(MISS_SOUND);
}

}  // namespace CropsTractor
