/*
 * Adds sounds to a bubble drag item through three hooks of its base: a press plays a clip after
 * the base reaction, a fit or a miss plays a sound event. Without a SoundManager the drag goes on
 * silently.
 */
#include "minigames/climbshapes/ClimbShapesDragDropItem.h"

#include "core/SoundManager.h"

namespace ClimbShapes {

void ClimbShapesDragDropItem::OnItemPointerDown() {
    Farm::BubbleDragDropItem::OnItemPointerDown();
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(PICK_UP_SOUND);
}

void ClimbShapesDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(FIT_EVENT);
}

void ClimbShapesDragDropItem::OnFailedToMatchDropZone() {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(NO_FIT_EVENT);
}

}  // namespace ClimbShapes
